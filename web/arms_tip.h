// SPDX-FileCopyrightText: 2026 The Landskap developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "board/board_study.h"
#include "web/arms_names.h"

#include <emscripten/val.h>
#include <array>
#include <functional>
#include <string>

// The tooltip for studying the coats of arms between games, the page's
// #ArmsTip, showing what BoardStudy says it holds, the arms at 128 CSS
// pixels as the board is drawn at its own size, larger with a larger board.
class ArmsTip {
public:
    // Where the tip goes on the page, and how wide it may be there, once its
    // size is known, in the room the window shows of the page.
    using Placing = std::function<BoardStudy::Area(double width, double height, BoardStudy::Area room)>;

    // `emptyTile` is the CSS colour a picked tile shows on the board.
    ArmsTip(emscripten::val tip, std::string emptyTile);
    // Shows the tip at (left, top) of the page, moved back into the window
    // where it would leave it.
    void ShowFor(const BoardStudy::Tip& shown, double left, double top);
    void ShowFor(const BoardStudy::Tip& shown, const Placing& where);
    // A pointer leaving any control hides the tip: where none shows, the
    // page is left untouched.
    void Hide() {
        if (Shown()) tip.set("hidden", true);
    }
    bool Shown() const { return !tip["hidden"].as<bool>(); }

private:
    std::string Picture(const BoardStudy::Side& side) const;
    void Place(const Placing& where);

    emscripten::val tip;
    std::string emptyTile;
};
