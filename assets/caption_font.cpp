// SPDX-FileCopyrightText: 2026 The Landskap developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "caption_font.h"

#include <QPainter>
#include <algorithm>
#include <string_view>

namespace CaptionFont {
namespace {

constexpr int TopRow = 2;      // line row of a glyph's first row
constexpr int GlyphRows = 10;  // line rows 2 to 11

// Each glyph as its rows from line row 2 down, '#' for ink; a glyph is as
// wide as its longest row, and a row left out is blank. The characters are
// those the captions, the buttons and the values can show.
struct Glyph {
    char16_t c;
    std::string_view rows[GlyphRows];
};

constexpr Glyph Glyphs[] = {
    {u' ', {".."}},
    {u'0', {".###.", "#...#", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
    {u'1', {"..#..", ".##..", "#.#..", "..#..", "..#..", "..#..", "..#..", "#####"}},
    {u'2', {".###.", "#...#", "....#", "...#.", "..#..", ".#...", "#....", "#####"}},
    {u'3', {".###.", "#...#", "....#", "..##.", "....#", "....#", "#...#", ".###."}},
    {u'4', {"...#.", "..##.", ".#.#.", "#..#.", "#..#.", "#####", "...#.", "...#."}},
    {u'5', {"#####", "#....", "#....", "####.", "....#", "....#", "#...#", ".###."}},
    {u'6', {".###.", "#...#", "#....", "####.", "#...#", "#...#", "#...#", ".###."}},
    {u'7', {"#####", "....#", "...#.", "...#.", "..#..", "..#..", ".#...", ".#..."}},
    {u'8', {".###.", "#...#", "#...#", ".###.", "#...#", "#...#", "#...#", ".###."}},
    {u'9', {".###.", "#...#", "#...#", "#...#", ".####", "....#", "#...#", ".###."}},
    {u':', {"", "", "#", "", "", "", "", "#"}},
    {u'A', {"..#..", ".#.#.", ".#.#.", "#...#", "#...#", "#####", "#...#", "#...#"}},
    {u'I', {"###", ".#.", ".#.", ".#.", ".#.", ".#.", ".#.", "###"}},
    {u'P', {"####.", "#...#", "#...#", "#...#", "####.", "#....", "#....", "#...."}},
    {u'S', {".###.", "#...#", "#....", ".###.", "....#", "....#", "#...#", ".###."}},
    {u'T', {"#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."}},
    {u'a', {"", "", ".##.", "...#", ".###", "#..#", "#..#", ".###"}},
    {u'd', {"...#", "...#", ".###", "#..#", "#..#", "#..#", "#..#", ".###"}},
    {u'f', {".##", "#..", "###", "#..", "#..", "#..", "#..", "#.."}},
    {u'g', {"", "", ".###", "#..#", "#..#", "#..#", "#..#", ".###", "...#", "###."}},
    {u'i', {"#", "", "#", "#", "#", "#", "#", "#"}},
    {u'l', {"#", "#", "#", "#", "#", "#", "#", "#"}},
    {u'n', {"", "", "###.", "#..#", "#..#", "#..#", "#..#", "#..#"}},
    {u'o', {"", "", ".##.", "#..#", "#..#", "#..#", "#..#", ".##."}},
    {u'r', {"", "", "#.#", "##.", "#..", "#..", "#..", "#.."}},
    {u's', {"", "", ".###", "#...", "#...", ".##.", "...#", "###."}},
    {u't', {"", ".#.", "###", ".#.", ".#.", ".#.", ".#.", "..#"}},
    {u'u', {"", "", "#..#", "#..#", "#..#", "#..#", "#..#", ".###"}},
    {u'v', {"", "", "#...#", "#...#", ".#.#.", ".#.#.", ".#.#.", "..#.."}},
    {u'ä', {"#..#", "", ".##.", "...#", ".###", "#..#", "#..#", ".###"}},
};

constexpr Glyph Missing = {0, {"####", "####", "####", "####", "####", "####", "####", "####"}};

const Glyph* Find(char16_t c) {
    const auto it = std::find_if(std::begin(Glyphs), std::end(Glyphs), [c](const Glyph& g) { return g.c == c; });
    return it != std::end(Glyphs) ? it : nullptr;
}

const Glyph& GlyphFor(char16_t c) {
    const Glyph* glyph = Find(c);
    return glyph ? *glyph : Missing;
}

int Advance(const Glyph& glyph) {
    std::size_t width = 0;
    for (std::string_view row : glyph.rows) width = std::max(width, row.size());
    return int(width) + 1;
}

}  // namespace

int Width(QStringView text) {
    int width = 0;
    for (const QChar ch : text) width += Advance(GlyphFor(ch.unicode()));
    return width;
}

std::vector<QRect> Ink(QStringView text) {
    std::vector<QRect> runs;
    int left = 0;
    for (const QChar ch : text) {
        const Glyph& glyph = GlyphFor(ch.unicode());
        for (int y = 0; y < GlyphRows; ++y) {
            const std::string_view row = glyph.rows[y];
            for (std::size_t x = 0; x < row.size();) {
                const std::size_t end = std::min(row.find_first_not_of('#', x), row.size());
                if (end > x) runs.emplace_back(left + int(x), TopRow + y, int(end - x), 1);
                x = std::max(end, x + 1);
            }
        }
        left += Advance(glyph);
    }
    return runs;
}

void Draw(QPainter& painter, QPoint at, QStringView text, const QColor& colour) {
    for (const QRect& run : Ink(text)) painter.fillRect(run.translated(at), colour);
}

bool HasGlyph(char16_t c) {
    return Find(c) != nullptr;
}

}  // namespace CaptionFont
