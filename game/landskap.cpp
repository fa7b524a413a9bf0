// SPDX-FileCopyrightText: 2026 The Landskap developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/landskap.h"

#include "game/clock.h"
#include "game/provinces.h"
#include "records/record_file.h"
#include "records/record_table.h"

#include <algorithm>
#include <cmath>
#include <limits>

int DrawPick(float u) {
    // The product of a float and 25 is exact in a double; rint rounds halves
    // to the even neighbour, so 0.5 gives 0 and 2.5 gives 2.
    const double pick = std::rint(double(u) * 25.0);
    return pick > 24 ? 24 : int(pick);
}

Landskap::Landskap(HostServices& host, BoardWindow& board, RandomSource* random)
    : host(host), board(board), random(random ? *random : generator) {
    Given.fill(NotChosen);
}

void Landskap::Form_Load() {
    const std::optional<std::uint32_t> asked = host.AskedDeal();
    ShowsDeal = asked.has_value();
    NextDeal = asked ? *asked : host.TimeOfDay();
    if (ShowsDeal) board.ShowDeal(NextDeal);
    LayoutTiles();
    FillProvinceNames();
    board.SetNames(ProvinceNames);
    board.AllowStudy(true);
}

void Landskap::LayoutTiles() {
    for (int i = 0; i < 25; ++i) board.PlaceTile(i, 4 + 40 * (i % 5), 4 + 60 * (i / 5));
}

void Landskap::FillProvinceNames() { ProvinceNames = CatalogueNames(); }

void Landskap::Start_Click() {
    if (Ending) return;
    board.SetCaption(BoardWindow::Caption::TimeShow, "00:00");
    board.SetCaption(BoardWindow::Caption::Finish, "00:00");
    board.SetCaption(BoardWindow::Caption::Info, "0");
    board.SetCaption(BoardWindow::Caption::Poäng, "0");
    board.SetCaption(BoardWindow::Caption::Rätt, "0");
    Attempts = 0;
    Seconds = 0;
    for (int i = 0; i < 25; ++i) {
        Placed[i] = false;
        Correct[i] = false;
        Given[i] = NotChosen;
        board.SetLamp(i, false);
        board.SetAnswer(i, {});
    }
    // A pick left from the last deal would be judged against a tile that
    // now shows another province.
    Selected = false;
    Deal();
    Playing = true;
    board.AllowStudy(false);
    host.EnableTimer(true);
}

// Every draw takes one random number, including the ones thrown away
// because their province is already on the board. After 4294967295 the
// series goes on at 0.
void Landskap::Deal() {
    random.Reseed(NextDeal);
    if (ShowsDeal) board.ShowDeal(NextDeal);
    ++NextDeal;
    for (int i = 0; i < 25; ++i) {
        do Pick = DrawPick(random.Next());
        while (Placed[Pick]);
        Placed[Pick] = true;
        board.ShowArms(i, Pick);
        TileIdentity[i] = Pick;
    }
}

void Landskap::Shower_Click(int Index) {
    if (!Playing || Selected) return;
    SelProvince = TileIdentity[Index];
    Selected = true;
    // 111 marks a picked tile. It matches no name label, so picking the
    // same square again still counts as an attempt, always a wrong one.
    board.ShowArms(Index, -1);
    TileIdentity[Index] = UsedTile;
}

void Landskap::Etikett_Click(int Index) {
    if (!Playing || !Selected) return;
    Selected = false;
    SelLabel = Index;
    LabelProvince = Index;  // a name label's identity is its own index
    board.SetLamp(SelLabel, true);
    if (LabelProvince == SelProvince) Correct[SelLabel] = true;
    Given[SelLabel] = SelProvince;
    ++Attempts;
    board.SetCaption(BoardWindow::Caption::Info, std::to_string(Attempts));
    if (Attempts < 25) return;
    board.SetCaption(BoardWindow::Caption::Finish, SecsToMins(Seconds));
    host.EnableTimer(false);
    Playing = false;
    Ending = true;
    TellAnswers();
    board.AllowStudy(true);
    EvaluateGame();
}

// Counts ticks, not wall-clock time: a late tick still adds one second.
void Landskap::Tidtagare_Timer() {
    if (Seconds == std::numeric_limits<std::int16_t>::max()) {
        host.EnableTimer(false);  // the clock has run out and keeps its last time
        return;
    }
    ++Seconds;
    board.SetCaption(BoardWindow::Caption::TimeShow, SecsToMins(Seconds));
}

// Quits at once, even while a game end waits for another copy's lock; the
// result of that game is then not saved.
void Landskap::ExitMe_Click() { host.End(); }

void Landskap::TallyCorrect() {
    RightAnswers = 0;
    for (int k = 0; k < 25; ++k) {
        if (!Correct[k]) continue;
        ++RightAnswers;
        board.SetCaption(BoardWindow::Caption::Rätt, std::to_string(RightAnswers));
        board.SetLamp(k, false);
        board.SetCaption(BoardWindow::Caption::Poäng, std::to_string(RightAnswers));
    }
}

// Between games each name tells what the player gave it. A name once right
// stays right, as its Correct flag does and as the score counts it; any
// other name tells its last pairing.
void Landskap::TellAnswers() {
    using Kind = BoardWindow::Answer::Kind;
    for (int k = 0; k < 25; ++k) {
        BoardWindow::Answer answer{Kind::Wrong, Given[k]};
        if (Correct[k]) answer = {Kind::Right};
        else if (Given[k] == NotChosen) answer = {Kind::NotChosen};
        else if (Given[k] == UsedTile) answer = {Kind::EmptyTile};
        board.SetAnswer(k, answer);
    }
}

// The tally shows with the last pairing; the prompt and the file work wait
// until that click has been answered on screen.
void Landskap::EvaluateGame() {
    TallyCorrect();
    host.Defer([this] { AskName(); });
}

// The table is read only once the name is typed, under the lock: another
// copy of the game may save while this player types.
void Landskap::AskName() {
    host.InputBox("Vad heter Du, bald one", "Bald One", [this](const std::string& typed) {
        const std::string score = "0" + std::to_string(RightAnswers);
        const std::string line =
            RecordLine(score.substr(score.size() - 2), SecsToMins(Seconds), host.Today(), CleanName(typed));
        host.Store().Lock([this, line](const FileResult& lock) { SaveAndReport(line, lock); });
    });
}

// Reads, ranks and writes the table between Lock and Unlock. A table that
// cannot be read is left as it is; so is one whose lock was not had.
void Landskap::SaveAndReport(const std::string& line, const FileResult& lock) {
    RecordStore& store = host.Store();
    const FileContents file = store.Read(RecordReadLimit);
    const bool readable = file.status != FileResult::Status::Failed;
    TableEncoding = readable ? RecordFileEncoding(file.bytes) : RecordEncoding::Windows1252;
    const RecordLines stored = readable ? ParseRecordFile(file.bytes) : RecordLines{};
    std::copy(stored.begin(), stored.end(), Records.begin());
    Records[10] = line;
    SortRecords(Records, 0, 10);

    if (!readable) return Report(lock, line, ReadProblem(file.reason));
    const bool hadTable = file.status != FileResult::Status::Missing;
    if (!lock.ok()) return Report(lock, line, SaveProblem(lock.reason, hadTable));
    store.Replace(FormatRecordFile(Records, TableEncoding), [this, lock, line, hadTable](const FileResult& saved) {
        Report(lock, line, saved.ok() ? std::string() : SaveProblem(saved.reason, hadTable));
    });
}

// The table as it stands after the game. Where it could not be saved, the
// player is told first, and the report says which of its lines is not kept.
void Landskap::Report(const FileResult& lock, const std::string& line, const std::string& problem) {
    if (lock.ok()) host.Store().Unlock();
    std::string report = ReportText(Records, TableEncoding);
    const auto row = std::find(Records.begin(), Records.begin() + 10, line);
    if (!problem.empty() && row != Records.begin() + 10)
        report += "\r\nDitt resultat på rad " + std::to_string(row - Records.begin() + 1) + " är inte sparat.\r\n";
    const auto show = [this, report] { host.MsgBox(report, [this] { Ending = false; }); };
    if (problem.empty()) show();
    else host.Warning(problem, show);
}

std::string Landskap::ReadProblem(const std::string& reason) const {
    const RecordStore& store = host.Store();
    if (store.KeptIn() == RecordStore::Keeper::Browser)
        return "Topplistan i webbläsarens lagring kunde inte läsas (" + reason +
               ").\n\nDen lämnas som den är, och ditt resultat sparas inte i den.";
    return "Topplistan i filen\n" + store.Name() + "\nkunde inte läsas (" + reason +
           ").\n\nFilen lämnas som den är, och ditt resultat sparas inte i den.";
}

std::string Landskap::SaveProblem(const std::string& reason, bool hadTable) const {
    const RecordStore& store = host.Store();
    if (store.KeptIn() == RecordStore::Keeper::Browser)
        return "Topplistan kunde inte sparas i webbläsarens lagring (" + reason + ").\n\n" +
               (hadTable ? "Den sparade topplistan är orörd" : "Ingen topplista har sparats") +
               ", och ditt resultat är inte sparat.";
    return "Topplistan kunde inte sparas i filen\n" + store.Name() + "\n(" + reason + ").\n\n" +
           (hadTable ? "Filen är orörd" : "Ingen fil har skapats") + ", och ditt resultat är inte sparat.";
}
