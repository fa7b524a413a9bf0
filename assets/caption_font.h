// SPDX-FileCopyrightText: 2026 The Landskap developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QRect>
#include <QStringView>
#include <vector>

class QPainter;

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

// Width of the text in pixels, the last glyph's blank column included.
int Width(QStringView text);

// The text's ink as horizontal runs one pixel high, with the line's top-left
// corner at (0, 0). A character without a glyph shows as a solid block, so a
// missing letter is seen at once.
std::vector<QRect> Ink(QStringView text);

// Draws the text's ink with its line's top-left corner at `at`, without
// smoothing: each run covers whole pixels.
void Draw(QPainter& painter, QPoint at, QStringView text, const QColor& colour);

bool HasGlyph(char16_t c);

}  // namespace CaptionFont
