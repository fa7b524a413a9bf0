// SPDX-FileCopyrightText: 2026 The Landskap developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "board/board_study.h"
#include "web/arms_names.h"

#include <emscripten/val.h>
#include <array>
#include <string>

// The tooltip for studying the coats of arms between games, the page's
// #ArmsTip, showing what BoardStudy says it holds, the arms at 128 CSS
// pixels.
class ArmsTip {
public:
    // `emptyTile` is the CSS colour a picked tile shows on the board.
    ArmsTip(emscripten::val tip, std::string emptyTile);
    // Shows the tip at (left, top) of the page, moved back into the window
    // where it would leave it.
    void ShowFor(const BoardStudy::Tip& shown, double left, double top);
    // A pointer leaving any control hides the tip: where none shows, the
    // page is left untouched.
    void Hide() {
        if (Shown()) tip.set("hidden", true);
    }
    bool Shown() const { return !tip["hidden"].as<bool>(); }

private:
    std::string Picture(const BoardStudy::Side& side) const;
    void MoveIntoWindow(double left, double top);

    emscripten::val tip;
    std::string emptyTile;
};
