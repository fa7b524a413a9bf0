// SPDX-FileCopyrightText: 2026 The Landskap developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/board_window.h"
#include "game/deal.h"
#include "game/host_services.h"

#include <array>
#include <cstdint>
#include <string>

// The deal turns a random number 0 <= u < 1 into a province index.
std::int16_t DrawPick(float u);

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

    std::array<std::string, 11> Records;
    std::array<std::string, 25> ProvinceNames;
    std::int16_t SelTile = 0;
    std::int16_t SelProvince = 0;
    std::int16_t SelLabel = 0;
    std::int16_t LabelProvince = 0;
    std::array<bool, 25> Correct{};
    // The identity of the tile each name label was paired with last in this
    // game, a province or UsedTile; NotChosen until the name is chosen.
    std::array<std::int16_t, 25> Given{};
    // 16 bits, as the board's counters always were; play stops at the game
    // end, so Attempts never gets near the limit.
    std::int16_t Attempts = 0;
    std::array<std::int16_t, 25> TileX{};
    std::array<std::int16_t, 25> TileY{};
    // What each tile holds: the province dealt to it, or UsedTile once picked.
    std::array<std::int16_t, 25> TileIdentity{};
    std::array<bool, 25> Placed{};
    bool Selected = false;
    std::string AppDir;
    // 16 bits: the clock stops at 32767 s (9:06:07) and keeps that time.
    std::int16_t Seconds = 0;
    std::int16_t Pick = 0;
    std::uint32_t NextDeal = 0;  // the number the next Start deals
    std::int16_t RightAnswers = 0;  // counted at the game end
    // From Start to the game end. Clicks on the board count only then.
    bool Playing = false;
    // From the game end until the player has closed the report: the prompt,
    // the file work and the messages. Start waits for it.
    bool Ending = false;

private:
    void LayoutTiles();
    void FillProvinceNames();
    void Deal();
    void EvaluateGame();
    void TallyCorrect();
    void TellAnswers();
    void AskName();
    void SaveAndReport(const std::string& line, const FileResult& lock);
    std::string RankAndSave(const std::string& line, const FileResult& lock);
    std::string RecordPath() const;

    HostServices& host;
    BoardWindow& board;
    DealGenerator generator;
    RandomSource& random;
};
