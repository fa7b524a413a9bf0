// SPDX-FileCopyrightText: 2026 The Landskap developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <algorithm>

// Keyboard play, the same in every host: the keyboard is on one of three
// groups of controls, and on one control in each.
namespace BoardKeys {

enum Place { Tiles, Names, Buttons, PlaceCount };

// Tab and Shift+Tab go round the groups; the first Tab goes to the tiles,
// the first Shift+Tab to the buttons. -1 is no group yet.
inline int Tab(int place, bool next) {
    return place < 0 ? (next ? Tiles : Buttons) : (place + (next ? 1 : PlaceCount - 1)) % PlaceCount;
}

// Tiles move by row and column; names down a column (0..12, 13..24) and
// across to the other; the buttons side by side. Moves stop at the edges.
inline int Move(int place, int index, int dx, int dy) {
    if (place == Tiles) return std::clamp(index / 5 + dy, 0, 4) * 5 + std::clamp(index % 5 + dx, 0, 4);
    if (place == Names) {
        const int column = std::clamp(index / 13 + dx, 0, 1);
        return column * 13 + std::clamp(index % 13 + dy, 0, column == 0 ? 12 : 11);
    }
    return std::clamp(index + dx + dy, 0, 1);
}

}  // namespace BoardKeys
