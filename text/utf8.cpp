// SPDX-FileCopyrightText: 2026 The Landskap developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "text/utf8.h"

// U+00E5, for example, gives 0xC0 | 3 and 0x80 | 0x25, the bytes C3 A5.
void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xF0 | (c >> 18));
        out += char(0x80 | ((c >> 12) & 0x3F));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
}

char32_t NextCodePoint(std::string_view text, std::size_t& pos) {
    const unsigned char lead = text[pos];
    if (lead < 0x80) {
        ++pos;
        return lead;
    }
    // The range the second byte must lie in; the later ones are 80..BF.
    unsigned char low = 0x80, high = 0xBF;
    int extra = 0;
    if (lead >= 0xC2 && lead <= 0xDF) extra = 1;
    else if (lead >= 0xE0 && lead <= 0xEF) extra = 2;
    else if (lead >= 0xF0 && lead <= 0xF4) extra = 3;
    // Narrowed second-byte ranges refuse overlong forms, surrogates and values above U+10FFFF.
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
    char32_t c = lead & (0x3F >> extra);
    for (int i = 1; i <= extra; ++i) {
        // A byte past the end reads as 0, outside every range, so a cut-short sequence fails.
        const unsigned char next = pos + i < text.size() ? text[pos + i] : 0;
        if (next < (i == 1 ? low : 0x80) || next > (i == 1 ? high : 0xBF)) extra = 0;
        c = (c << 6) | (next & 0x3F);
    }
    // Any failure, or a lead in 80..C1 or F5..FF, consumes one byte and yields U+FFFD; the next
    // byte is read again as a start.
    ++pos;
    if (extra == 0) return 0xFFFD;
    pos += extra;
    return c;
}

// Byte length of the first count characters, or of the whole text if shorter; each invalid byte
// counts as one.
std::size_t CharactersSize(std::string_view text, std::size_t count) {
    std::size_t pos = 0;
    for (; count > 0 && pos < text.size(); --count) NextCodePoint(text, pos);
    return pos;
}
