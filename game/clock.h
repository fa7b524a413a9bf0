// SPDX-FileCopyrightText: 2026 The Landskap developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string>

// "MM:SS"; minutes take a third digit from 100 on (6000 s is "100:00").
std::string SecsToMins(std::int16_t Secs);

// Turns a host's monotonic clock, in milliseconds, into Tidtagare's ticks:
// one for each whole second since the clock started, however late its
// timer fires. A window that stalled, a computer that slept or a tab out of
// sight gets the ticks it missed as soon as it runs again, so the time
// shown is the time played, the same on every host.
class TickClock {
public:
    // Starting a running clock leaves its rhythm alone, as a Start during a
    // game does.
    void Start(double nowMs);
    void Stop() { running = false; }
    bool Running() const { return running; }
    // The ticks that have come due by `nowMs` and not been counted yet.
    int Due(double nowMs);
    // When the next tick is due: where the host's timer should wake.
    double NextDue() const { return startedMs + 1000.0 * double(ticks + 1); }

private:
    bool running = false;
    double startedMs = 0;
    long long ticks = 0;
};
