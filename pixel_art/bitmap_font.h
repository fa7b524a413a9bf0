// SPDX-FileCopyrightText: 2026 The Landskap developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "pixel_art/pixels.h"

#include <cstdint>
#include <string_view>

// Landskap's own bold fixed-width pixel font, used for the instructions, the
// tile numbers and the name labels. Every character sits in a cell 8 pixels
// wide and 11 high:
//   rows 0-2  room above the capitals: the ring of Å (rows 0-2), the dots of
//             Ä and Ö (row 1), the ring of å (rows 1-3);
//   rows 3-9  capitals, digits and tall letters (b d f h k l t), 7 pixels;
//   rows 5-9  small letters; the dots of i, j, ä, ö stand in row 3;
//   row 10    descenders (g j p q y and the tail of the comma).
// Row 9 is the baseline. Column 0 is always blank and column 7 is used only
// by M, W, m and w, so letters stay apart and a line's first ink is one
// pixel right of its first cell.
namespace BitmapFont {

inline constexpr int CellWidth = 8;
inline constexpr int CellHeight = 11;
inline constexpr int CapTop = 3;  // cell row of a capital's top

// Draws UTF-8 text in one palette colour, cell after cell from left edge x,
// with the tops of its capitals at row capTop of the picture. Pixels outside
// the picture are skipped. A character without a glyph shows as a solid
// block, so a missing letter is seen at once.
void DrawText(Pixels& image, int x, int capTop, std::string_view text, std::uint8_t colour);

bool HasGlyph(char32_t c);

}  // namespace BitmapFont
