// SPDX-FileCopyrightText: 2026 The Landskap developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

// The record file's two encodings: Windows-1252, as the game has always
// written it, and UTF-8, as a text editor may save it.

// Windows-1252 bytes to UTF-8 and back. Every byte survives the round trip:
// the five bytes that code page leaves undefined (0x81, 0x8D, 0x8F, 0x90,
// 0x9D) stand for the control characters with the same numbers, as Windows
// itself reads them.
std::string DecodeWindows1252(std::string_view bytes);

// A character the code page cannot hold, or a byte that is not UTF-8, is
// written as "?".
std::string EncodeWindows1252(std::string_view utf8);

// UTF-8 as it stands; a byte that is no part of a well-formed sequence is
// read as Windows-1252, so a file that mixes the two loses nothing.
std::string DecodeUtf8(std::string_view bytes);
