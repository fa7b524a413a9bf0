// SPDX-FileCopyrightText: 2026 The Landskap developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "records/date.h"

#include <cstdint>
#include <span>
#include <string>

// One ranked result: "23 04:17 2003-01-15 Spelaren".
std::string RecordLine(const std::string& score, const std::string& time, const Date& date, const std::string& name);
std::string FormatDate(const Date& date);  // YYYY-MM-DD

// Ranks entries lo..hi: most right answers first, then the shortest time.
void SortRecords(std::span<std::string> table, std::int16_t lo, std::int16_t hi);
void Swap(std::string& Value1, std::string& Value2);
