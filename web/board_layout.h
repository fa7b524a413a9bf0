// SPDX-FileCopyrightText: 2026 The Landskap developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "pixel_art/caption_font.h"
#include "game/board_window.h"

// Where the web board puts its pieces, in the design's CSS pixels: the board
// itself and the first frame the build writes into the page both follow it.
namespace BoardLayout {

struct Spot {
    int x, y;
};

inline Spot NameLabelAt(int k) { return k < 13 ? Spot{220, 3 + 20 * k} : Spot{390, 3 + 20 * (k - 13)}; }
inline Spot LampAt(int k) { return {NameLabelAt(k).x + 7, NameLabelAt(k).y + 4}; }

// The captions' own names, black on the field; Sluttid stays hidden, as in
// the design.
inline constexpr struct {
    const char* text;
    int x, y;
} Headings[] = {{"Tidvisning", 4, 304}, {"Info", 122, 304}, {"Poäng", 4, 344}, {"Antal rätt", 64, 344}};

// The captions the game writes, yellow, with the text they open with.
inline constexpr struct {
    BoardWindow::Caption caption;
    const char* id;    // the control name
    const char* name;  // what the value is, for a screen reader
    int x, y;
    const char* first;
} Values[] = {{BoardWindow::Caption::TimeShow, "TimeShow", "Tid", 4, 320, "00:00:00"},
              {BoardWindow::Caption::Finish, "Finish", "Sluttid", 66, 320, "00:00:00"},
              {BoardWindow::Caption::Info, "Info", "Antal försök", 122, 320, "0"},
              {BoardWindow::Caption::Poäng, "Poäng", "Poäng", 4, 368, "0"},
              {BoardWindow::Caption::Rätt, "Rätt", "Antal rätt", 64, 368, "0"}};

inline constexpr int ButtonTop = 244, ButtonWidth = 49, ButtonHeight = 25;
inline constexpr struct {
    const char* id;
    const char* caption;
    const char* description;
    int x;
} ButtonDesign[2] = {{"Start", "Start", "Börja ett nytt spel", 390}, {"ExitMe", "Avsluta", "Avsluta spelet", 501}};

// A button's caption inside its one-pixel border, centred by its ink: the
// blank column after the last glyph is not ink.
inline Spot ButtonCaptionAt(const char* caption) {
    const int ink = CaptionFont::Width(caption) - 1;
    return {(ButtonWidth - ink) / 2 - 1, (ButtonHeight - CaptionFont::LineHeight) / 2 - 1};
}

}  // namespace BoardLayout
