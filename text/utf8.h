// SPDX-FileCopyrightText: 2026 The Landskap developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The one UTF-8 reader of the program: the record table, the fonts and the
// hosts all walk text through it, so a malformed byte means the same thing
// everywhere.

// One well-formed UTF-8 sequence at `pos` (no overlong form, no surrogate,
// nothing above U+10FFFF), or U+FFFD for a single byte that starts none;
// `pos` moves past what was read.
char32_t NextCodePoint(std::string_view text, std::size_t& pos);
void AppendUtf8(std::string& out, char32_t c);

// Calls f(c) for each character of the text.
template <typename F>
void ForEachCharacter(std::string_view text, F f) {
    for (std::size_t pos = 0; pos < text.size();) f(NextCodePoint(text, pos));
}

// The bytes of the first `count` characters of the text.
std::size_t CharactersSize(std::string_view text, std::size_t count);
