// SPDX-FileCopyrightText: 2026 The Landskap developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "host/board_window.h"

#include <array>
#include <map>
#include <string>

// The board's controls as plain values, with their design captions.
struct FakeBoard : BoardWindow {
    std::array<int, 25> tileX{}, tileY{};
    std::array<bool, 25> tilePlaced{};
    std::array<int, 25> arms;                 // province shown on tile i, -1 for none
    std::array<std::string, 25> tileTags, labelTags;
    std::array<bool, 25> lampGreen{};
    std::map<Caption, std::string> captions = {
        {Caption::TimeShow, "00:00:00"}, {Caption::Finish, "00:00:00"},
        {Caption::Info, "0"}, {Caption::Poäng, "0"}, {Caption::Rätt, "0"}};

    FakeBoard() { arms.fill(-1); }

    void PlaceTile(int tile, int x, int y) override {
        tileX[tile] = x;
        tileY[tile] = y;
        tilePlaced[tile] = true;
    }
    void ShowArms(int tile, int province) override { arms[tile] = province; }
    void SetTileTag(int tile, const std::string& tag) override { tileTags[tile] = tag; }
    std::string TileTag(int tile) const override { return tileTags[tile]; }
    void SetLabelTag(int label, const std::string& tag) override { labelTags[label] = tag; }
    std::string LabelTag(int label) const override { return labelTags[label]; }
    void SetLamp(int label, bool green) override { lampGreen[label] = green; }
    void SetCaption(Caption caption, const std::string& text) override { captions[caption] = text; }
    std::string CaptionText(Caption caption) const override { return captions.at(caption); }
    int GreenLamps() const {
        int n = 0;
        for (bool g : lampGreen) n += g;
        return n;
    }
};
