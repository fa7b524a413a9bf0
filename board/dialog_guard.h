// SPDX-FileCopyrightText: 2026 The Landskap developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "board/board_timing.h"

#include <cstdint>
#include <map>
#include <set>

// What input a dialog takes, the same in every host: only the player's own
// answer to it. The tap, the double click or the Enter that made a game's
// last pairing must not answer the name prompt that opened under it, and a
// key held down since then must not type into it or answer it. Typing
// itself starts at once: in the field, typing is typing.
//
// The host makes one guard when a dialog shows and hands it every press,
// release and key the dialog would get, each with the time on one clock of
// its own (in milliseconds); it drops what the guard does not take.
class DialogGuard {
public:
    // What a key would do in the dialog where the focus is: Enter and Escape
    // answer it anywhere, Space answers it on a button; any other key, and
    // Space in the field, types.
    enum class Role { Types, Answers };
    struct Key {
        int code;  // the platform's key: tells one held key from another
        Role role;
        bool repeat = false;      // the platform marked it as the repeat of a held key
        std::uint64_t stamp = 0;  // the platform's own time of the event: a repeat may come
                                  // as a release and a press with one time, unmarked
    };

    explicit DialogGuard(double shownAt, double guardMs = double(BoardTiming::PromptGuard.count()))
        : shownAt(shownAt), guardMs(guardMs) {}

    // A mouse button or a finger goes down on the dialog.
    bool TakesPress(double now);
    // It is let go: a click happens only where the dialog took its press.
    bool TakesRelease();
    bool TakesKeyDown(const Key& key, double now);
    void KeyUp(const Key& key);

private:
    bool Early(double now) const { return now - shownAt < guardMs; }

    double shownAt, guardMs;
    bool pressTaken = false;
    std::set<int> keysDown;                           // went down while the dialog showed
    std::map<int, std::uint64_t> releasedUnseenDown;  // went up, never seen down: when
};
