// SPDX-FileCopyrightText: 2026 The Landskap developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/clock.h"

#include <cstdio>

std::string SecsToMins(std::int16_t Secs) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", Secs / 60, Secs % 60);
    return text;
}
