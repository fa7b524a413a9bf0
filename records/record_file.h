// SPDX-FileCopyrightText: 2026 The Landskap developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <string_view>

// Record.dat: ten lines of Windows-1252 text, each ending in CR LF; or, as
// a text editor may save it, of UTF-8 after its byte order mark.
constexpr int RecordCount = 10;
using RecordLines = std::array<std::string, RecordCount>;

// How much of a record file is read, here or from a file the player
// chooses: ten real lines need a few hundred bytes, and the bound keeps a
// huge damaged file from being read whole; what lies beyond it is never read.
constexpr std::size_t RecordReadLimit = std::size_t(4) << 20;

// The two encodings a table comes in. A table is written back in the one it
// came in: one in Windows-1252 stays so byte for byte, which older copies of
// the game read; one in UTF-8 keeps its mark and every character of its names.
enum class RecordEncoding { Windows1252, Utf8 };

// UTF-8 when the bytes start with its byte order mark, else Windows-1252.
RecordEncoding RecordFileEncoding(std::string_view bytes);

// The first ten lines, as UTF-8; lines the file does not have are empty.
// Accepts CR LF, LF and a lone CR as line ends, and a last line without one.
// A file in UTF-8 is read after its mark.
RecordLines ParseRecordFile(std::string_view bytes);

// The first `most` lines of a table's bytes in turn, as ParseRecordFile
// reads them.
void ForEachRecordLine(std::string_view bytes, std::size_t most, const std::function<void(std::string)>& line);

// The first ten entries as the file's bytes.
std::string FormatRecordFile(std::span<const std::string> records,
                             RecordEncoding encoding = RecordEncoding::Windows1252);

// The first ten entries as the file holds them (in Windows-1252, a character
// the code page cannot hold shows as "?"), each followed by CR LF, for the
// message box.
std::string ReportText(std::span<const std::string> records, RecordEncoding encoding = RecordEncoding::Windows1252);

// The longest name a line takes, in characters: each is one byte of the
// file, and ten lines stay far below what a game end reads of it.
constexpr std::size_t NameLimit = 100;

// A name as it may stand in a line: its first NameLimit characters, with
// every control character a space (a CR LF one space), so the file keeps its
// ten lines; a byte that is not UTF-8 becomes U+FFFD.
std::string CleanName(std::string_view name);
