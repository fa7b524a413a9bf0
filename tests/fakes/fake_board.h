// SPDX-FileCopyrightText: 2026 The Landskap developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/board_window.h"

#include <array>
#include <map>
#include <ostream>
#include <string>
#include <vector>

// The board's controls as plain values, with their design captions.
struct FakeBoard : BoardWindow {
    // Positions are kept per tile index; tilePlaced lets a test tell a tile placed at 0,0 from one
    // that PlaceTile never reached.
    std::array<int, 25> tileX{}, tileY{};
    std::array<bool, 25> tilePlaced{};
    std::array<int, 25> arms;  // province shown on tile i, -1 for none
    std::array<std::string, 25> names;
    bool studyAllowed = false;
    std::array<Answer, 25> answers{};
    std::array<bool, 25> lampGreen{};
    // These five captions start at their design texts, so a test can read them before the game
    // sets them; SetCaption overwrites them or adds other captions.
    std::map<Caption, std::string> captions = {{Caption::TimeShow, "00:00:00"},
                                               {Caption::Finish, "00:00:00"},
                                               {Caption::Info, "0"},
                                               {Caption::Poäng, "0"},
                                               {Caption::Rätt, "0"}};

    // Every tile starts with -1, no province shown, until ShowArms sets it.
    FakeBoard() { arms.fill(-1); }

    void PlaceTile(int tile, int x, int y) override {
        tileX[tile] = x;
        tileY[tile] = y;
        tilePlaced[tile] = true;
    }
    void ShowArms(int tile, int province) override { arms[tile] = province; }
    void SetLamp(int label, bool green) override { lampGreen[label] = green; }
    void SetCaption(Caption caption, const std::string& text) override { captions[caption] = text; }
    void SetNames(const std::array<std::string, 25>& n) override { names = n; }
    void AllowStudy(bool allowed) override { studyAllowed = allowed; }
    void SetAnswer(int label, Answer answer) override { answers[label] = answer; }
    // Each ShowDeal is appended in call order, repeats included, so a test sees how often and in
    // what order deals were shown.
    std::vector<std::uint32_t> deals;  // every ShowDeal
    void ShowDeal(std::uint32_t deal) override { deals.push_back(deal); }
    // Each true lamp adds 1 to the count, since a bool converts to 0 or 1.
    int GreenLamps() const {
        int n = 0;
        for (bool g : lampGreen) n += g;
        return n;
    }
};

// How a test failure shows an answer: "Wrong 15".
inline void PrintTo(const BoardWindow::Answer& answer, std::ostream* out) {
    // The name is looked up by the kind's numeric value, so this list must follow the order in
    // which Answer::Kind declares its kinds.
    const char* kinds[] = {"None", "Right", "Wrong", "EmptyTile", "NotChosen"};
    *out << kinds[int(answer.kind)];
    // Only a wrong answer carries the label it was given, as in "Wrong 15".
    if (answer.kind == BoardWindow::Answer::Kind::Wrong) *out << ' ' << answer.given;
}
