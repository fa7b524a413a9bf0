// SPDX-FileCopyrightText: 2026 The Landskap developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pixel_art/caption_font.h"

#include "text/utf8.h"

#include <algorithm>
#include <string_view>

namespace CaptionFont {
namespace {

// Glyph row 0 lands on line row 2, so the ten rows fill line rows 2 to 11; g's tail uses the last
// two.
constexpr int TopRow = 2;      // line row of a glyph's first row
constexpr int GlyphRows = 10;  // line rows 2 to 11

// Each glyph as its rows from line row 2 down, '#' for ink; a glyph is as
// wide as its longest row, and a row left out is blank. The characters are
// those the captions, the buttons and the values can show.
struct Glyph {
    // It is compared with the char32_t that ForEachCharacter yields, so only characters that fit
    // in one UTF-16 unit can have a glyph.
    char16_t c;
    std::string_view rows[GlyphRows];
};

// Lookup is a linear find_if, so the order of entries does not matter and a duplicate character
// would be shadowed by the first entry. Any character other than '#' in a row is blank.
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

// An unknown character is drawn as this solid block, four columns by eight rows, with an advance
// of 5.
constexpr Glyph Missing = {0, {"####", "####", "####", "####", "####", "####", "####", "####"}};

const Glyph* Find(char32_t c) {
    const auto it = std::find_if(std::begin(Glyphs), std::end(Glyphs), [c](const Glyph& g) { return g.c == c; });
    return it != std::end(Glyphs) ? it : nullptr;
}

const Glyph& GlyphFor(char32_t c) {
    const Glyph* glyph = Find(c);
    return glyph ? *glyph : Missing;
}

// The advance is the widest row plus one blank column. For example, '1' is 5 wide and advances 6,
// ' ' is ".." and advances 3, and 'i' advances 2.
int Advance(const Glyph& glyph) {
    std::size_t width = 0;
    for (std::string_view row : glyph.rows) width = std::max(width, row.size());
    return int(width) + 1;
}

}  // namespace

// The width sums the advances, so it keeps the blank column after the last glyph. Empty text gives
// 0.
int Width(std::string_view text) {
    int width = 0;
    ForEachCharacter(text, [&](char32_t c) { width += Advance(GlyphFor(c)); });
    return width;
}

// Each row's unbroken stretches of '#' become one run {x, line row, width}, with x offset by the
// pen position of the glyph's left edge.
std::vector<Run> Ink(std::string_view text) {
    std::vector<Run> runs;
    int left = 0;
    ForEachCharacter(text, [&](char32_t c) {
        const Glyph& glyph = GlyphFor(c);
        for (int y = 0; y < GlyphRows; ++y) {
            const std::string_view row = glyph.rows[y];
            for (std::size_t x = 0; x < row.size();) {
                // find_first_not_of gives npos when the row ends in ink, and min clamps that to
                // the row's end. Stepping to max(end, x + 1) moves past a run or one blank. For
                // "#..#", this gives runs (0, 1) and (3, 1).
                const std::size_t end = std::min(row.find_first_not_of('#', x), row.size());
                if (end > x) runs.push_back({left + int(x), TopRow + y, int(end - x)});
                x = std::max(end, x + 1);
            }
        }
        left += Advance(glyph);
    });
    return runs;
}

// y is the top of the line, not of the glyph, so ink starts at y + 2.
void Draw(Pixels& image, int x, int y, std::string_view text, std::uint8_t colour) {
    for (const Run& run : Ink(text)) image.Fill(x + run.x, y + run.y, run.width, 1, colour);
}

// It uses a two-entry palette, the value 0 at index 0 and the colour at index 1, and draws the ink
// as index 1. Its width includes the trailing blank column.
Pixels Picture(std::string_view text, std::uint32_t colour) {
    Pixels ink(Width(text), LineHeight, {0, colour});
    Draw(ink, 0, 0, text, 1);
    return ink;
}

// This is true only for characters in the table; the Missing block does not count as a glyph.
bool HasGlyph(char32_t c) { return Find(c) != nullptr; }

}  // namespace CaptionFont
