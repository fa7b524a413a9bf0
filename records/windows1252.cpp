// SPDX-FileCopyrightText: 2026 The Landskap developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "records/windows1252.h"

#include "text/utf8.h"

#include <array>
#include <cstdint>

namespace {

// Code points of bytes 0x80..0x9F; the rest of the page equals Unicode.
// clang-format off
constexpr std::array<char32_t, 32> High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
// clang-format on

char32_t CodePoint(unsigned char byte) { return byte >= 0x80 && byte <= 0x9F ? High[byte - 0x80] : char32_t(byte); }

char ByteFor(char32_t c) {
    // ASCII and 0xA0..0xFF stand as the same byte. Other code points are looked up in the table,
    // so the five undefined bytes map back to themselves.
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return char(c);
    for (std::size_t i = 0; i < High.size(); ++i)
        if (High[i] == c) return char(0x80 + i);
    // Any other code point, U+FFFD included, becomes "?".
    return '?';
}

}  // namespace

std::string DecodeWindows1252(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    // Each byte is one code point, so the reserve is a lower bound: bytes from 0x80 grow to two or
    // three bytes of UTF-8.
    for (unsigned char byte : bytes) AppendUtf8(out, CodePoint(byte));
    return out;
}

std::string EncodeWindows1252(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    // NextCodePoint moves pos past each character it reads.
    for (std::size_t pos = 0; pos < utf8.size();) out += ByteFor(NextCodePoint(utf8, pos));
    return out;
}

std::string DecodeUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (std::size_t pos = 0; pos < bytes.size();) {
        const std::size_t start = pos;
        const char32_t c = NextCodePoint(bytes, pos);
        // A U+FFFD that took exactly one byte marks a byte outside any well-formed sequence, which
        // is read as Windows-1252 instead: a lone 0xE4 gives "ä". A real U+FFFD spans three bytes
        // and is kept.
        AppendUtf8(out, c == 0xFFFD && pos == start + 1 ? CodePoint(bytes[start]) : c);
    }
    return out;
}
