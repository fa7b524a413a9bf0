// SPDX-FileCopyrightText: 2026 The Landskap developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <optional>

// What the program does before it opens a window: answers --help and
// --version, refuses arguments it does not know and deal numbers it cannot
// read, and says so in one line when there is no screen to open a window on.
// Returns the exit status when the program is to end here, nothing when it
// is to go on, with `deal` set when --giv asked for a series of deals. Needs
// no Qt application object, so it works where none could be made.
std::optional<int> HandleCommandLine(int argc, char** argv, std::optional<std::uint32_t>& deal);

// Qt reaches the screen while it makes the application object, and where it
// cannot (a DISPLAY nobody answers at, a Wayland socket that is gone, a
// platform it has no plugin for) it aborts with advice to reinstall the
// program. While a ScreenOpening lives, that failure ends the program with
// its own one-line message and status 1 instead, and Qt's other messages
// wait: they are given once the screen is reached. (Qt tries Wayland first
// where there is a Wayland socket, and X after it.)
class ScreenOpening {
public:
    ScreenOpening();
    ~ScreenOpening();
    ScreenOpening(const ScreenOpening&) = delete;
    ScreenOpening& operator=(const ScreenOpening&) = delete;
};
