// SPDX-FileCopyrightText: 2026 The Landskap developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pixel_art/board_art.h"

#include "pixel_art/bitmap_font.h"

#include <string>

namespace BoardArt {
namespace {

// clang-format off
const std::vector<std::uint32_t> BoardPalette = {
    Rgb(0, 170, 170), Rgb(0, 0, 170), Rgb(255, 255, 85), Rgb(85, 255, 85), Rgb(255, 85, 85), Rgb(255, 255, 255)};
// clang-format on

}  // namespace

// Shown exactly as written, the missing space after "text." and the two
// spaces before "Lycka" included.
const char* const PanelLines[7] = {
    "Uppgiften är att placera bild och text",
    "på rätt plats. Du klickar på den bild",
    "Du vill testa och sedan på texten.",
    "Bilden försvinner och grön lampa tänds",
    "för vald text.När alla bilderna (25 st)",
    "är klara sker utvärdering, sluttid och",
    "poäng visas.  Lycka till !.",
};

namespace {

// The lamp as a map: w white, B black, D dark, L light, g highlight. The two
// lamps share it and differ in the colours these letters stand for.
// clang-format off
const char* const LampMap[10] = {
    "wwwBBBBwww",
    "wBBBBBBBBw",
    "wBLgLBBLDw",
    "BBgLBBBDDB",
    "BgLBBBBDDB",
    "BBBBBBDLDB",
    "BBBBDDLLDB",
    "wBBDDLLDBw",
    "wBDDDDDBBw",
    "wwwBBBBwww",
};
// clang-format on
const std::string_view LampLetters = "wBDLg";  // palette order of a lamp

// A one-pixel outline whose corners (left, top) and (right, bottom) are both
// part of it.
void Outline(Pixels& image, int left, int top, int right, int bottom, std::uint8_t colour) {
    const int width = right - left + 1, height = bottom - top + 1;
    image.Fill(left, top, width, 1, colour);
    image.Fill(left, bottom, width, 1, colour);
    image.Fill(left, top, 1, height, colour);
    image.Fill(right, top, 1, height, colour);
}

}  // namespace

Pixels Background() {
    Pixels image(570, 400, BoardPalette, Teal);
    Outline(image, 0, 0, 569, 399, DarkBlue);
    for (int r = 0; r < 5; ++r) {
        for (int c = 0; c < 5; ++c) {
            // Each outline sits one pixel outside the 32 x 32 tile at (4 + 40c, 4 + 60r).
            Outline(image, 3 + 40 * c, 3 + 60 * r, 36 + 40 * c, 36 + 60 * r, Green);
            // Left-aligned: "10" to "25" reach one cell further right than "1" to "9".
            BitmapFont::DrawText(image, 14 + 40 * c, 44 + 60 * r, std::to_string(5 * r + c + 1), Yellow);
        }
    }
    Outline(image, Panel.x - 1, Panel.y - 1, Panel.x + Panel.width, Panel.y + Panel.height, LightRed);
    image.Fill(Panel.x, Panel.y, Panel.width, Panel.height, DarkBlue);
    for (int line = 0; line < 7; ++line)
        BitmapFont::DrawText(image, Panel.x + 5, Panel.y + 6 + 11 * line, PanelLines[line], Yellow);
    return image;
}

Pixels NameLabel(std::string_view name) {
    Pixels image(160, 18, BoardPalette, DarkBlue);
    image.Fill(1, 1, 158, 16, White);
    // Cells from x = 29; the lamp covers (7, 4) to (16, 13) to the left of them.
    BitmapFont::DrawText(image, 29, 6, name, DarkBlue);
    return image;
}

Pixels Lamp(bool green) {
    // In the order of LampLetters.
    Pixels image(
        10, 10,
        green ? std::vector{Rgb(255, 255, 255), Rgb(3, 3, 3), Rgb(3, 171, 3), Rgb(87, 255, 87), Rgb(255, 255, 255)}
              : std::vector{Rgb(255, 255, 255), Rgb(0, 0, 0), Rgb(170, 0, 0), Rgb(255, 85, 85), Rgb(170, 170, 170)});
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x) image.At(x, y) = std::uint8_t(LampLetters.find(LampMap[y][x]));
    // The lit crescent of the green lamp reaches three pixels further into
    // the lower-right rim.
    if (green)
        for (const auto& [x, y] : {std::pair{8, 7}, std::pair{7, 8}, std::pair{8, 8}}) image.At(x, y) = 3;
    return image;
}

}  // namespace BoardArt
