// SPDX-FileCopyrightText: 2026 The Landskap developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pixel_art/png.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace {

void Put32(std::string& out, std::uint32_t n) {
    // Most significant byte first, the order PNG and zlib use for their numbers.
    for (int shift = 24; shift >= 0; shift -= 8) out += char(n >> shift & 0xFF);
}

std::uint32_t Crc32(const std::string& bytes) {
    // The CRC-32 table that PNG chunks use, built once on the first call and kept for all later
    // ones.
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int bit = 0; bit < 8; ++bit) c = c & 1 ? 0xEDB88320u ^ c >> 1 : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    // The register starts at all ones and is inverted at the end, as the PNG chunk CRC requires.
    std::uint32_t crc = 0xFFFFFFFFu;
    for (const char c : bytes) crc = table[(crc ^ std::uint8_t(c)) & 0xFF] ^ crc >> 8;
    return ~crc;
}

std::uint32_t Adler32(const std::string& bytes) {
    // The Adler-32 checksum that ends a zlib stream, taken over the unpacked bytes. Reducing
    // modulo 65521 at each step keeps a and b small, so the sum never overflows.
    std::uint32_t a = 1, b = 0;
    for (const char c : bytes) {
        a = (a + std::uint8_t(c)) % 65521;
        b = (b + a) % 65521;
    }
    return b << 16 | a;
}

void Chunk(std::string& png, const char* type, const std::string& body) {
    Put32(png, std::uint32_t(body.size()));
    // The length counts the body alone, but the CRC covers the type and the body together.
    const std::string typed = type + body;
    png += typed;
    Put32(png, Crc32(typed));
}

}  // namespace

namespace Png {

std::string Stored(const std::string& bytes) {
    std::string out = "\x78\x01";  // deflate, 32 kB window, no dictionary
    std::size_t at = 0;
    // A do-while loop, so empty input still writes one final empty block, which a zlib stream
    // needs in order to end.
    do {
        // A stored block holds at most 65535 bytes: for example, 70000 bytes become a block of
        // 65535 flagged not last, then one of 4465 flagged last.
        const std::size_t size = std::min<std::size_t>(bytes.size() - at, 65535);
        const bool last = at + size == bytes.size();
        out += char(last ? 1 : 0);  // a stored block, the last one or not
        // LEN, then NLEN as its ones' complement, both low byte first: a size of 5 gives 05 00 FA
        // FF.
        out += {char(size & 0xFF), char(size >> 8), char(~size & 0xFF), char(~size >> 8 & 0xFF)};
        out.append(bytes, at, size);
        at += size;
    } while (at < bytes.size());
    Put32(out, Adler32(bytes));
    return out;
}

std::string Encode(const Pixels& picture, const Packer& pack) {
    std::string png = "\x89PNG\r\n\x1a\n", header, palette, alpha, rows;
    Put32(header, std::uint32_t(picture.width));
    Put32(header, std::uint32_t(picture.height));
    // The explicit length keeps the embedded zero bytes, which a plain C string would cut off.
    // Together with the width and height, this gives bit depth 8, colour type 3 (palette) and
    // zeros for compression, filter and interlace.
    header += std::string("\x08\x03\x00\x00\x00", 5);  // 8 bits, indexed
    // Each 0xAARRGGBB entry splits into an RGB triple for PLTE and an alpha byte for tRNS.
    for (const std::uint32_t c : picture.palette) {
        palette += {char(c >> 16 & 0xFF), char(c >> 8 & 0xFF), char(c & 0xFF)};
        alpha += char(c >> 24);
    }
    // Each row is one filter byte followed by width index bytes.
    rows.reserve(std::size_t(picture.width + 1) * std::size_t(picture.height));
    for (int y = 0; y < picture.height; ++y) {
        rows += '\0';  // no filter
        rows.append(reinterpret_cast<const char*>(picture.Row(y)), std::size_t(picture.width));
    }
    Chunk(png, "IHDR", header);
    Chunk(png, "PLTE", palette);
    // The tRNS chunk is written only when some entry is not fully opaque.
    if (alpha.find_first_not_of('\xFF') != std::string::npos) Chunk(png, "tRNS", alpha);
    Chunk(png, "IDAT", pack(rows));
    Chunk(png, "IEND", "");
    return png;
}

std::string DataUrl(const std::string& type, const std::string& bytes) {
    static const char digits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string url = "data:" + type + ";base64,";
    // Four characters for each started group of three bytes.
    url.reserve(url.size() + (bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        std::uint32_t n = std::uint32_t(std::uint8_t(bytes[i])) << 16;
        if (i + 1 < bytes.size()) n |= std::uint32_t(std::uint8_t(bytes[i + 1])) << 8;
        if (i + 2 < bytes.size()) n |= std::uint8_t(bytes[i + 2]);
        const std::size_t present = std::min<std::size_t>(bytes.size() - i, 3);
        // With present bytes in the group, present + 1 digits carry data and the rest are '='; a
        // single last byte gives two digits and "==".
        for (std::size_t j = 0; j < 4; ++j) url += j <= present ? digits[n >> (18 - 6 * j) & 63] : '=';
    }
    return url;
}

std::string PictureUrl(const Pixels& picture, const Packer& pack) {
    return DataUrl("image/png", Encode(picture, pack));
}

}  // namespace Png
