// SPDX-FileCopyrightText: 2026 The Landskap developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "pixel_art/pixels.h"

#include <cstdint>
#include <string_view>
#include <vector>

// The small proportional pixel font of the window's captions and buttons,
// in the voice of the pixel art around them. Needing no system font, the
// window opens without loading a font library. A line is 13 pixels high:
//   rows 2-9    capitals, digits and tall letters (d f l), 8 pixels; the dots
//               of ä and i stand in row 2;
//   rows 4-9    small letters (t rises to row 3);
//   rows 10-11  descenders (g).
// Row 9 is the baseline. Every glyph has one blank column on its right.
namespace CaptionFont {

inline constexpr int LineHeight = 13;

// A horizontal run of ink, one pixel high.
struct Run {
    int x, y, width;
    bool operator==(const Run&) const = default;
};

// Width of the UTF-8 text in pixels, the last glyph's blank column included.
int Width(std::string_view text);
// Width of the text's ink: the blank column after the last glyph is not ink.
inline int InkWidth(std::string_view text) { return Width(text) - 1; }

// The text's ink as runs, with the line's top-left corner at (0, 0). A
// character without a glyph shows as a solid block, so a missing letter is
// seen at once.
std::vector<Run> Ink(std::string_view text);

// Draws the text's ink in one palette colour with its line's top-left corner
// at (x, y); what lies outside the picture is skipped.
void Draw(Pixels& image, int x, int y, std::string_view text, std::uint8_t colour);

// The text's ink in one colour on a transparent ground (palette entry 0),
// Width(text) wide and a line high.
Pixels Picture(std::string_view text, std::uint32_t colour);

bool HasGlyph(char32_t c);

}  // namespace CaptionFont
