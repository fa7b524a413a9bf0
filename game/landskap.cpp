// SPDX-FileCopyrightText: 2026 The Landskap developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/landskap.h"

#include "game/clock.h"
#include "records/record_file.h"
#include "records/record_table.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace {

constexpr const char* ProvinceCatalogue[25] = {
    "Blekinge",     "Bohuslän",    "Dalarna",      "Dalsland",      "Gotland",
    "Gästrikland",  "Halland",     "Hälsingland",  "Härjedalen",    "Jämtland",
    "Lappland",     "Medelpad",    "Norrbotten",   "Närke",         "Skåne",
    "Småland",      "Södermanland", "Uppland",     "Värmland",      "Västerbotten",
    "Västergötland", "Västmanland", "Ångermanland", "Öland",         "Östergötland"};

// Ten real record lines need a few hundred bytes. The bound keeps a huge
// damaged file from being read whole; what lies beyond it is never read.
constexpr std::size_t RecordReadLimit = 4 << 20;

int Identity(const std::string& tag) {
    int value = -1;
    std::from_chars(tag.data(), tag.data() + tag.size(), value);
    return value;
}

}  // namespace

std::int16_t DrawPick(float u) {
    // The product of a float and 25 is exact in a double; rint rounds halves
    // to the even neighbour, so 0.5 gives 0 and 2.5 gives 2.
    const double pick = std::rint(double(u) * 25.0);
    return pick > 24 ? 24 : std::int16_t(pick);
}

Landskap::Landskap(HostServices& host, BoardWindow& board) : host(host), board(board) {}

void Landskap::Form_Load() {
    AppDir = host.AppPath();
    const char separator = host.PathSeparator();
    if (AppDir.empty() || AppDir.back() != separator) AppDir += separator;
    host.Randomize(host.Timer());
    LayoutTiles();
    FillProvinceNames();
}

void Landskap::LayoutTiles() {
    for (int i = 0; i < 25; ++i) {
        TileX[i] = std::int16_t(4 + 40 * (i % 5));
        TileY[i] = std::int16_t(4 + 60 * (i / 5));
        board.PlaceTile(i, TileX[i], TileY[i]);
        board.SetLabelTag(i, std::to_string(i));
    }
}

void Landskap::FillProvinceNames() {
    for (int k = 0; k < 25; ++k) ProvinceNames[k] = ProvinceCatalogue[k];
}

void Landskap::Start_Click() {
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
        board.SetLamp(i, false);
    }
    // A pick left from the last deal would be judged against a tile that
    // now shows another province.
    Selected = false;
    Deal();
    Playing = true;
    host.EnableTimer(true);
}

// Every draw takes one random number, including the ones thrown away
// because their province is already on the board.
void Landskap::Deal() {
    for (int i = 0; i < 25; ++i) {
        do Pick = DrawPick(host.Rnd());
        while (Placed[Pick]);
        Placed[Pick] = true;
        board.ShowArms(i, Pick);
        board.SetTileTag(i, std::to_string(Pick));
    }
}

void Landskap::Shower_Click(int Index) {
    if (!Playing || Selected) return;
    SelTile = std::int16_t(Index);
    SelProvince = std::int16_t(Identity(board.TileTag(Index)));
    Selected = true;
    // 111 marks a picked tile. It matches no name label, so picking the
    // same square again still counts as an attempt, always a wrong one.
    board.ShowArms(Index, -1);
    board.SetTileTag(Index, std::to_string(UsedTile));
}

void Landskap::Etikett_Click(int Index) {
    if (!Playing || !Selected) return;
    Selected = false;
    SelLabel = std::int16_t(Index);
    LabelProvince = std::int16_t(Identity(board.LabelTag(Index)));
    board.SetLamp(SelLabel, true);
    if (LabelProvince == SelProvince) Correct[SelLabel] = true;
    ++Attempts;
    board.SetCaption(BoardWindow::Caption::Info, std::to_string(Attempts));
    if (Attempts < 25) return;
    board.SetCaption(BoardWindow::Caption::Finish, board.CaptionText(BoardWindow::Caption::TimeShow));
    host.EnableTimer(false);
    Playing = false;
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

void Landskap::ExitMe_Click() { host.End(); }

void Landskap::TallyCorrect() {
    int n = 0;
    for (int k = 0; k < 25; ++k) {
        if (!Correct[k]) continue;
        ++n;
        board.SetCaption(BoardWindow::Caption::Rätt, std::to_string(n));
        board.SetLamp(k, false);
        board.SetCaption(BoardWindow::Caption::Poäng, std::to_string(n));
    }
}

std::string Landskap::RecordPath() const { return AppDir + "Record.dat"; }

void Landskap::EvaluateGame() {
    TallyCorrect();
    const std::string name = CleanName(host.InputBox("Vad heter Du, bald one", "Bald One"));
    const std::string score = "0" + board.CaptionText(BoardWindow::Caption::Rätt);
    const std::string line = RecordLine(score.substr(score.size() - 2),
                                        board.CaptionText(BoardWindow::Caption::TimeShow), host.Today(), name);
    // The table is read only now, under the lock, and not before the name
    // prompt: another copy of the game may save while this player types.
    const FileResult lock = host.LockRecords(RecordPath());
    const std::string problem = RankAndSave(line, lock);
    if (lock.ok()) host.UnlockRecords();
    if (!problem.empty()) host.Warning(problem);
    host.MsgBox(ReportText(Records));
}

// Ranks the new line into the table on disk and writes the table back.
// Returns what the player must be told if the file was left as it was.
std::string Landskap::RankAndSave(const std::string& line, const FileResult& lock) {
    const std::string path = RecordPath();
    const FileContents file = host.ReadFile(path, RecordReadLimit);
    const bool readable = file.status != FileResult::Status::Failed;
    const RecordLines stored = readable ? ParseRecordFile(file.bytes) : RecordLines{};
    std::copy(stored.begin(), stored.end(), Records.begin());
    Records[10] = line;
    SortRecords(Records, 0, 10);

    const std::string notSaved = "Topplistan kunde inte sparas i filen\n" + path + "\n(";
    if (!readable)
        return "Topplistan i filen\n" + path + "\nkunde inte läsas (" + file.reason +
               ").\n\nFilen lämnas som den är, och ditt resultat sparas inte i den.";
    if (!lock.ok()) return notSaved + lock.reason + ").\n\nFilen är orörd, och ditt resultat är inte sparat.";
    const FileResult saved = host.WriteFile(path, FormatRecordFile(Records));
    if (!saved.ok()) return notSaved + saved.reason + ").\n\nFilen är orörd, och ditt resultat är inte sparat.";
    return {};
}
