// SPDX-FileCopyrightText: 2026 The Landskap developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string_view>

// Calls f(c) for each character of UTF-8 text. A malformed sequence gives
// U+FFFD and moves on by one byte, so it shows as a character the fonts lack.
template <typename F>
void ForEachCharacter(std::string_view text, F f) {
    for (std::size_t pos = 0; pos < text.size();) {
        const unsigned char lead = static_cast<unsigned char>(text[pos++]);
        const int extra = lead < 0x80 ? 0 : lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : -1;
        char32_t c = extra <= 0 ? lead : char32_t(lead & (0x3F >> extra));
        bool whole = extra >= 0 && pos + std::size_t(extra) <= text.size();
        for (int i = 0; whole && i < extra; ++i) {
            const unsigned char next = static_cast<unsigned char>(text[pos + std::size_t(i)]);
            whole = (next & 0xC0) == 0x80;
            c = (c << 6) | (next & 0x3F);
        }
        if (whole) pos += std::size_t(extra);
        f(whole ? c : char32_t(0xFFFD));
    }
}
