// SPDX-FileCopyrightText: 2026 The Landskap developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "board/board_navigator.h"

#include <algorithm>

BoardNavigator::Reply BoardNavigator::Press(Key key, bool studyAllowed, bool tipShown) {
    switch (key) {
    // Tab and Shift+Tab go round the groups; the first Tab goes to the
    // tiles, the first Shift+Tab to the buttons.
    case Key::Tab: place = place < 0 ? 0 : (place + 1) % Places; return FocusReply(studyAllowed);
    case Key::BackTab: place = place < 0 ? Places - 1 : (place + Places - 1) % Places; return FocusReply(studyAllowed);
    case Key::Left: Move(-1, 0); return FocusReply(studyAllowed);
    case Key::Right: Move(1, 0); return FocusReply(studyAllowed);
    case Key::Up: Move(0, -1); return FocusReply(studyAllowed);
    case Key::Down: Move(0, 1); return FocusReply(studyAllowed);
    case Key::Activate: return {.click = Focused()};
    case Key::Escape:
        if (tipShown || !escapeLeaves) return {.tip = Tip::Hide};
        place = -1;
        return {.used = false, .leave = true};
    }
    return {.used = false};
}

std::optional<BoardNavigator::Control> BoardNavigator::Focused() const {
    if (place < 0) return std::nullopt;
    return Control{Kind(place), cursor[std::size_t(place)]};
}

// Between games the keyboard studies a name as the pointer does, with the
// tip beside the name.
BoardNavigator::Reply BoardNavigator::FocusReply(bool studyAllowed) const {
    const Tip tip = Kind(place) == Kind::Name && studyAllowed ? Tip::BesideName : Tip::Hide;
    return {.focus = Focused(), .tip = tip};
}

// Tiles move by row and column; names down a column (0..12, 13..24) and
// across to the other; the buttons side by side. Moves stop at the edges.
// The first arrow only shows where the keyboard is.
void BoardNavigator::Move(int dx, int dy) {
    if (place < 0) {
        place = int(Kind::Tile);
        return;
    }
    int& index = cursor[std::size_t(place)];
    switch (Kind(place)) {
    case Kind::Tile: index = std::clamp(index / 5 + dy, 0, 4) * 5 + std::clamp(index % 5 + dx, 0, 4); break;
    case Kind::Name: {
        const int column = std::clamp(index / 13 + dx, 0, 1);
        index = column * 13 + std::clamp(index % 13 + dy, 0, column == 0 ? 12 : 11);
        break;
    }
    case Kind::Button: index = std::clamp(index + dx + dy, 0, 1); break;
    }
}
