// SPDX-FileCopyrightText: 2026 The Landskap developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pixel_art/pixels.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

// The index holds width times height bytes, each set to fill; the size_t casts keep the product
// from overflowing int.
Pixels::Pixels(int width, int height, std::vector<std::uint32_t> palette, std::uint8_t fill)
    : width(width),
      height(height),
      palette(std::move(palette)),
      index(std::size_t(width) * std::size_t(height), fill) {}

void Pixels::Fill(int left, int top, int w, int h, std::uint8_t colour) {
    // The columns are clipped once for all rows: for example, left -2, w 5 and width 10 give x0 0
    // and x1 3. A rectangle wholly left or right of the picture leaves x1 <= x0, and then no row
    // is written.
    const int x0 = std::max(left, 0), x1 = std::min(left + w, width);
    for (int y = std::max(top, 0); y < std::min(top + h, height); ++y)
        if (x1 > x0) std::fill_n(&At(x0, y), x1 - x0, colour);
}

std::uint8_t Pixels::IndexOf(std::uint32_t colour) {
    const auto it = std::find(palette.begin(), palette.end(), colour);
    // The first matching entry is returned, so a colour that stands twice in the palette always
    // maps to its lower index.
    if (it != palette.end()) return std::uint8_t(it - palette.begin());
    // An index is one byte: a 257th colour would silently take the place of
    // the first.
    if (palette.size() == 256) throw std::length_error("Pixels: more than 256 colours");
    // A new colour takes the next free index.
    palette.push_back(colour);
    return std::uint8_t(palette.size() - 1);
}

void Pixels::Paste(const Pixels& from, int left, int top) {
    // Maps each of from's palette indices to this palette, adding colours as needed. If IndexOf
    // throws partway, the colours added so far stay in this palette and no pixel has been copied.
    std::array<std::uint8_t, 256> mapped{};
    for (std::size_t i = 0; i < from.palette.size(); ++i) mapped[i] = IndexOf(from.palette[i]);
    // Each loop starts at the first row or column of from that lands at 0 or beyond, and stops at
    // the edge of either picture; for example, top -3 copies from's row 3 to row 0.
    for (int y = std::max(0, -top); y < from.height && top + y < height; ++y)
        for (int x = std::max(0, -left); x < from.width && left + x < width; ++x)
            At(left + x, top + y) = mapped[from.At(x, y)];
}

int WholeRatio(double dpr) { return std::max(1, int(std::lround(dpr))); }
