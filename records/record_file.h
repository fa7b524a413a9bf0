// SPDX-FileCopyrightText: 2026 The Landskap developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

// Record.dat: ten lines of Windows-1252 text, each ending in CR LF.
constexpr int RecordCount = 10;
using RecordLines = std::array<std::string, RecordCount>;

// The first ten lines, as UTF-8; lines the file does not have are empty.
// Accepts CR LF, LF and a lone CR as line ends, and a last line without one.
RecordLines ParseRecordFile(std::string_view bytes);

// The first ten entries as the file's bytes.
std::string FormatRecordFile(std::span<const std::string> records);

// The first ten entries as the file holds them (a character the code page
// cannot hold shows as "?"), each followed by CR LF, for the message box.
std::string ReportText(std::span<const std::string> records);

// A name as it may stand in a line: every line break becomes one space, so
// the file keeps its ten lines.
std::string CleanName(std::string_view name);
