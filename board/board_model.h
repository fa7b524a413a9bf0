// SPDX-FileCopyrightText: 2026 The Landskap developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "board/board_layout.h"
#include "board/board_navigator.h"
#include "board/board_study.h"
#include "board/board_view.h"
#include "game/board_window.h"

#include <array>
#include <map>
#include <optional>
#include <string>

class Landskap;

// The board as the player meets it, the same in every host. It is the game's
// board window and keeps all the board's state: what each tile, lamp, caption
// and name shows, the answers of the game just played, where the keyboard
// is and whether the study tooltip shows. It takes the player's input as
// portable input (a control pressed, a touch at a point of the board, a key,
// the pointer at rest on a name), calls the game's event procedures itself,
// and tells its view what to show, only what has changed.
class BoardModel : public BoardWindow {
public:
    using Control = BoardNavigator::Control;
    using Kind = BoardNavigator::Kind;
    using Point = BoardStudy::Point;

    // `escapeLeaves`: Escape with no tooltip shown lets the keyboard leave
    // the board, where the host has more to reach (a page's links).
    explicit BoardModel(BoardView& view, bool escapeLeaves = false);

    // Presses go to this game's event procedures.
    void Attach(Landskap& game);

    void PlaceTile(int tile, int x, int y) override;
    void ShowArms(int tile, int province) override;
    void SetLamp(int label, bool green) override;
    void SetCaption(Caption caption, const std::string& text) override;
    void SetNames(const std::array<std::string, 25>& names) override;
    void AllowStudy(bool allowed) override;
    void SetAnswer(int label, Answer answer) override;
    void ShowDeal(std::uint32_t deal) override;

    // A click on a control, however the host knew which.
    void Press(Control control);
    // The control a touch at `at` (the board's pixels) is meant for: a finger
    // is broader than a pointer.
    std::optional<Control> TouchTarget(Point at) const;
    // A key, as the host's platform names it in portable form; false when
    // the key is the platform's own (the host then does what it does).
    bool Key(BoardNavigator::Key key);
    // The pointer has come to rest on name `label`, at `pointer`; a finger
    // has been held on it at `finger`.
    void Rest(int label, Point pointer);
    void Hold(int label, Point finger);
    // The pointer has left, or the window has lost the player: the tooltip
    // goes.
    void EndStudy();
    // The board as it first shows, before any game: used to put it back
    // after a game nobody was meant to see.
    void Reset();

    // What the host's own input handling may ask.
    bool TipShown() const { return tipShown; }

private:
    void Follow(const BoardNavigator::Reply& reply);
    void Describe(int label);
    void ShowTip(int label, BoardView::TipPlace place);

    BoardView& view;
    Landskap* game = nullptr;
    std::array<BoardLayout::Spot, 25> tilePlaces{};
    std::array<int, 25> arms;
    std::array<bool, 25> lampGreen{};
    std::map<Caption, std::string> captions;
    std::array<std::string, 25> described;  // what each name's description says now
    BoardStudy study;                       // the names, and the answers of the game just played
    BoardNavigator keys;
    bool tipShown = false;
};
