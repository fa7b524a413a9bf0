// SPDX-FileCopyrightText: 2026 The Landskap developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/board_window.h"
#include "game/deal.h"
#include "game/host_services.h"
#include "records/record_file.h"

#include <array>
#include <cstdint>
#include <string>

// The deal turns a random number 0 <= u < 1 into a province index.
int DrawPick(float u);

// The whole game: every piece of state and the event procedures the board
// calls. It sees the platform only through HostServices and BoardWindow, and
// keeps everything it needs to know in its own fields.
class Landskap {
public:
    // The deals draw from `random` when one is given, else from the game's
    // own generator.
    Landskap(HostServices& host, BoardWindow& board, RandomSource* random = nullptr);

    void Form_Load();
    void Start_Click();
    void Shower_Click(int Index);
    void Etikett_Click(int Index);
    void Tidtagare_Timer();
    void ExitMe_Click();

    static constexpr int UsedTile = 111;
    static constexpr int NotChosen = -1;

    // What hosts and tests may read; only the event procedures change it.
    const std::array<std::string, 11>& GetRecords() const { return Records; }
    const std::array<std::string, 25>& GetProvinceNames() const { return ProvinceNames; }
    const std::array<bool, 25>& GetCorrect() const { return Correct; }
    const std::array<int, 25>& GetTileIdentity() const { return TileIdentity; }
    int GetAttempts() const { return Attempts; }
    int GetSeconds() const { return Seconds; }
    int GetRightAnswers() const { return RightAnswers; }
    bool GetSelected() const { return Selected; }
    bool GetPlaying() const { return Playing; }

private:
    std::array<std::string, 11> Records;
    std::array<std::string, 25> ProvinceNames;
    int SelProvince = 0;
    int SelLabel = 0;
    int LabelProvince = 0;
    std::array<bool, 25> Correct{};
    // The identity of the tile each name label was paired with last in this
    // game, a province or UsedTile; NotChosen until the name is chosen.
    std::array<int, 25> Given{};
    // Play stops at the game end, so Attempts never gets near any limit.
    int Attempts = 0;
    // What each tile holds: the province dealt to it, or UsedTile once picked.
    std::array<int, 25> TileIdentity{};
    std::array<bool, 25> Placed{};
    bool Selected = false;
    // 16 bits: the clock stops at 32767 s (9:06:07) and keeps that time.
    std::int16_t Seconds = 0;
    int Pick = 0;
    std::uint32_t NextDeal = 0;  // the number the next Start deals
    bool ShowsDeal = false;      // the player asked for the series
    int RightAnswers = 0;        // counted at the game end
    // From Start to the game end. Clicks on the board count only then.
    bool Playing = false;
    // From the game end until the player has closed the report: the prompt,
    // the file work and the messages. Start waits for it.
    bool Ending = false;
    // The table is written back in the encoding it came in.
    RecordEncoding TableEncoding = RecordEncoding::Windows1252;

    void LayoutTiles();
    void FillProvinceNames();
    void Deal();
    void EvaluateGame();
    void TallyCorrect();
    void TellAnswers();
    void AskName();
    void SaveAndReport(const std::string& line, const FileResult& lock);
    void Report(const FileResult& lock, const std::string& line, const std::string& problem);
    std::string ReadProblem(const std::string& reason) const;
    std::string SaveProblem(const std::string& reason, bool hadTable) const;

    HostServices& host;
    BoardWindow& board;
    DealGenerator generator;
    RandomSource& random;
};
