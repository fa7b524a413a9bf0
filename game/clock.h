// SPDX-FileCopyrightText: 2026 The Landskap developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string>

// "MM:SS"; minutes take a third digit from 100 on (6000 s is "100:00").
std::string SecsToMins(std::int16_t Secs);
