// SPDX-FileCopyrightText: 2026 The Landskap developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// An opaque colour as 0xFFRRGGBB, the layout Qt's colour tables take.
constexpr std::uint32_t Rgb(int r, int g, int b) {
    return 0xFF000000u | std::uint32_t(r) << 16 | std::uint32_t(g) << 8 | std::uint32_t(b);
}

// A picture of a few colours, in plain C++: each pixel is an index into the
// picture's own palette. The drawing both hosts share writes these; each host
// wraps them in its own image type.
struct Pixels {
    int width = 0, height = 0;
    std::vector<std::uint32_t> palette;
    std::vector<std::uint8_t> index;  // row after row, no padding

    Pixels() = default;
    Pixels(int width, int height, std::vector<std::uint32_t> palette, std::uint8_t fill = 0);

    std::uint8_t& At(int x, int y) { return index[std::size_t(y) * std::size_t(width) + std::size_t(x)]; }
    std::uint8_t At(int x, int y) const { return index[std::size_t(y) * std::size_t(width) + std::size_t(x)]; }
    std::uint32_t Colour(int x, int y) const { return palette[At(x, y)]; }
    const std::uint8_t* Row(int y) const { return index.data() + std::size_t(y) * std::size_t(width); }

    // Fills the part of the rectangle that lies inside the picture.
    void Fill(int left, int top, int width, int height, std::uint8_t colour);
    // The palette entry of `colour`, added to the palette if it is new;
    // throws std::length_error when the palette is full.
    std::uint8_t IndexOf(std::uint32_t colour);
    // Copies `from` with its top left corner at (left, top), clipped, its
    // colours taken into this palette.
    void Paste(const Pixels& from, int left, int top);
};

// The whole factor a picture drawn for a screen's device pixel ratio is
// enlarged by: a fractional one would smear one-pixel lines over two.
int WholeRatio(double dpr);
