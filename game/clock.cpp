// SPDX-FileCopyrightText: 2026 The Landskap developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/clock.h"

#include <algorithm>
#include <cstdio>
#include <limits>

std::string SecsToMins(std::int16_t Secs) {
    char text[16];
    // Minutes are not wrapped into hours: 125 gives "02:05", and the largest Secs, 32767, gives
    // "546:07".
    std::snprintf(text, sizeof text, "%02d:%02d", Secs / 60, Secs % 60);
    return text;
}

void TickClock::Start(double nowMs) {
    if (running) return;
    running = true;
    startedMs = nowMs;
    ticks = 0;
}

int TickClock::Due(double nowMs) {
    if (!running || nowMs < NextDue()) return 0;
    // Counted from the start, not from the last call: started at 0 and woken at 3500 with no ticks
    // counted yet, due is 3 and Due returns 3.
    const auto due = static_cast<long long>((nowMs - startedMs) / 1000.0);
    const long long count = due - ticks;
    ticks = due;
    return int(std::min<long long>(count, std::numeric_limits<int>::max()));
}
