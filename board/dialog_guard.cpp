// SPDX-FileCopyrightText: 2026 The Landskap developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "board/dialog_guard.h"

#include <utility>

bool DialogGuard::TakesPress(double now) {
    pressTaken = !Early(now);
    return pressTaken;
}

bool DialogGuard::TakesRelease() { return std::exchange(pressTaken, false); }

bool DialogGuard::TakesKeyDown(const Key& key, double now) {
    // A key held from before the dialog showed: its repeats type nothing and
    // answer nothing, however long it is held.
    if (key.repeat && !keysDown.contains(key.code)) return false;
    if (const auto up = releasedUnseenDown.find(key.code); up != releasedUnseenDown.end() && up->second == key.stamp)
        return false;
    if (key.role == Role::Answers && Early(now)) return false;
    keysDown.insert(key.code);
    releasedUnseenDown.erase(key.code);
    return true;
}

void DialogGuard::KeyUp(const Key& key) {
    if (key.repeat) return;
    if (!keysDown.erase(key.code)) releasedUnseenDown[key.code] = key.stamp;
}
