// SPDX-FileCopyrightText: 2026 The Landskap developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <optional>

// Keyboard play, the same in every host: the keyboard is on one of three
// groups of controls, the tiles, the names and the buttons, and on one
// control in each. The host turns its platform's keys into these and does
// what the reply says.
class BoardNavigator {
public:
    enum class Key { Tab, BackTab, Left, Right, Up, Down, Activate, Escape };
    enum class Kind { Tile, Name, Button };
    struct Control {
        Kind kind;
        int index;
        bool operator==(const Control&) const = default;
    };
    enum class Tip {
        Keep,
        Hide,
        BesideName,  // the focused name's study tooltip, beside it
    };
    struct Reply {
        bool used = true;                // false: the key is the platform's
        std::optional<Control> focus{};  // move the focus frame and a screen reader's focus here
        std::optional<Control> click{};  // do what a click on it does
        Tip tip = Tip::Keep;
        bool leave = false;  // the keyboard left the board: hide the focus frame
        bool operator==(const Reply&) const = default;
    };

    // `escapeLeaves`: Escape with no tooltip shown lets the keyboard leave
    // the board (a page has more to reach); otherwise Escape only hides the
    // tooltip.
    explicit BoardNavigator(bool escapeLeaves = false) : escapeLeaves(escapeLeaves) {}

    // `studyAllowed`: between games, when the focused name shows its
    // tooltip. `tipShown`: whether a tooltip is on the screen now.
    Reply Press(Key key, bool studyAllowed, bool tipShown);
    // The control the keyboard is on; none until the keyboard is first used.
    std::optional<Control> Focused() const;

private:
    static constexpr int Places = 3;  // the groups, in Kind's order
    Reply FocusReply(bool studyAllowed) const;
    void Move(int dx, int dy);

    bool escapeLeaves;
    int place = -1;
    std::array<int, Places> cursor{};
};
