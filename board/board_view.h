// SPDX-FileCopyrightText: 2026 The Landskap developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "board/board_layout.h"
#include "board/board_navigator.h"
#include "board/board_study.h"
#include "game/board_window.h"

#include <array>
#include <optional>
#include <string>

// What a host shows of the board: the board model tells it, and never asks
// it anything back. A host keeps nothing of the board's state but what it
// needs to paint.
class BoardView {
public:
    using Caption = BoardWindow::Caption;
    using Control = BoardNavigator::Control;

    // What the study tooltip is placed by, and where that is on the board,
    // in its pixels. The view maps the point into its own pixels and places
    // the tip there with BoardStudy::Placed, once it knows the tip's size.
    struct TipPlace {
        BoardStudy::Anchor anchor;
        BoardStudy::Point at;
        bool operator==(const TipPlace&) const = default;
    };

    virtual ~BoardView() = default;

    // The window's title, "Finn 25 landskap på kortaste tid — giv 7", and
    // what stands beside the board, "giv 7": shown from the first ShowDeal on.
    virtual void ShowTitle(const std::string& title) = 0;
    virtual void ShowDealNote(const std::string& note) = 0;

    // Tile `tile` shows at `at`, empty, in the colour of the board's field.
    virtual void PlaceTile(int tile, BoardLayout::Box at) = 0;
    virtual void ShowArms(int tile, int province) = 0;  // province -1: an empty tile
    virtual void ShowLamp(int label, bool green) = 0;
    // A value caption's text, and what a screen reader hears of it.
    virtual void ShowCaption(Caption caption, const std::string& text, const std::string& spoken) = 0;
    // The province names the name labels show, in label order.
    virtual void ShowNames(const std::array<std::string, 25>& names) = 0;
    // What a screen reader says of a control: its name, and what it tells
    // beside it ("Grön lampa"; empty for nothing).
    virtual void Describe(Control control, const std::string& name, const std::string& description) = 0;
    // The keyboard's focus frame, and a screen reader's focus, on `control`;
    // none once the keyboard has left the board.
    virtual void ShowFocus(std::optional<Control> control) = 0;
    virtual void ShowTip(const BoardStudy::Tip& tip, TipPlace place) = 0;
    virtual void HideTip() = 0;
};
