// SPDX-FileCopyrightText: 2026 The Landskap developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstdint>
#include <string>

// The controls of the board as the game procedures see them: tiles
// Shower(0..24), name labels Etikett(0..24), lamps Lamp(0..24) and the value
// captions. The game only tells the board what to show; it never asks the
// board anything back, and the board decides no rule of the game.
class BoardWindow {
public:
    enum class Caption { TimeShow, Finish, Info, Poäng, Rätt };

    virtual ~BoardWindow() = default;

    // Makes tile `tile` a 32 x 32 picture area at (x, y), coloured like the
    // background picture at (1, 1), and shows it.
    virtual void PlaceTile(int tile, int x, int y) = 0;
    virtual void ShowArms(int tile, int province) = 0;  // province -1: no picture
    virtual void SetLamp(int label, bool green) = 0;
    virtual void SetCaption(Caption caption, const std::string& text) = 0;

    // The province names of the name labels, in label order.
    virtual void SetNames(const std::array<std::string, 25>& names) = 0;
    // Whether a name may show its coat of arms for study: never while a game
    // runs, where it would give the answer away.
    virtual void AllowStudy(bool allowed) = 0;

    // What a name's study tooltip, and its description for a screen reader,
    // tells of the game just played. The game tells every name at the game
    // end, and None to every name at Start.
    struct Answer {
        enum class Kind {
            None,       // no game to tell of: the arms and the name, as before the first game
            Right,      // paired right at least once: the arms and "Rätt!"
            Wrong,      // paired last with the arms of province `given`
            EmptyTile,  // paired last with a tile picked before, which showed no arms
            NotChosen,  // never paired in the game
        };
        Kind kind = Kind::None;
        int given = -1;  // Wrong only: the province the player gave the name
        bool operator==(const Answer&) const = default;
    };
    virtual void SetAnswer(int label, Answer answer) = 0;

    // The deal on the board, or before the first Start the one it will deal,
    // while the player plays a series they asked for: the class can see
    // that they all play the same board. Never told otherwise.
    virtual void ShowDeal(std::uint32_t deal) = 0;
};
