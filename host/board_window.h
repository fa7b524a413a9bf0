// SPDX-FileCopyrightText: 2026 The Landskap developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

// The controls of the board as the game procedures see them. Tiles are
// Shower(0..24), name labels Etikett(0..24), lamps Lamp(0..24).
class BoardWindow {
public:
    enum class Caption { TimeShow, Finish, Info, Poäng, Rätt };

    virtual ~BoardWindow() = default;

    // Makes tile `tile` a 32 x 32 picture area at (x, y), coloured like the
    // background picture at (1, 1), and shows it.
    virtual void PlaceTile(int tile, int x, int y) = 0;
    virtual void ShowArms(int tile, int province) = 0;      // province -1: no picture

    // Identities, kept as decimal text as the controls' tags.
    virtual void SetTileTag(int tile, const std::string& tag) = 0;
    virtual std::string TileTag(int tile) const = 0;
    virtual void SetLabelTag(int label, const std::string& tag) = 0;
    virtual std::string LabelTag(int label) const = 0;

    virtual void SetLamp(int label, bool green) = 0;
    virtual void SetCaption(Caption caption, const std::string& text) = 0;
    virtual std::string CaptionText(Caption caption) const = 0;
};
