// SPDX-FileCopyrightText: 2026 The Landskap developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/board_window.h"

#include <string>

// Where every control of the board stands and what it is called, in the
// design's pixels, the same in every host: the desktop's widgets, the web
// board's elements and the page's first frame all follow this one table.
// The tiles' places are the game's own (it passes them to PlaceTile); only
// their size is the board's.
namespace BoardLayout {

struct Spot {
    int x, y;
    bool operator==(const Spot&) const = default;
};
struct Box {
    int x, y, width, height;
    bool operator==(const Box&) const = default;
};

// The window; the background picture is two pixels wider, and its last
// columns are never seen.
inline constexpr int WindowWidth = 568, WindowHeight = 400;
inline constexpr int BackgroundWidth = 570;

// The controls' names, as widgets and elements carry them: "Shower(7)".
inline constexpr const char* WindowName = "Landskap";
inline constexpr const char* BackgroundName = "Target";
inline constexpr const char* FocusFrameName = "FocusFrame";
inline constexpr const char* TipName = "ArmsTip";
inline constexpr const char* TimerName = "Tidtagare";
inline constexpr const char* TileArray = "Shower";
inline constexpr const char* NameArray = "Etikett";
inline constexpr const char* LampArray = "Lamp";
std::string ControlName(const char* array, int index);

inline constexpr int TileSize = 32;
inline Box TileBox(Spot at) { return {at.x, at.y, TileSize, TileSize}; }

// Names 0..12 down the left column, 13..24 down the right; each lamp lies on
// its name label, left of the name.
inline constexpr int NameWidth = 160, NameHeight = 18, LampSize = 10;
inline Box NameLabelBox(int k) { return {k < 13 ? 220 : 390, 3 + 20 * (k < 13 ? k : k - 13), NameWidth, NameHeight}; }
inline Box LampBox(int k) { return {NameLabelBox(k).x + 7, NameLabelBox(k).y + 4, LampSize, LampSize}; }

inline constexpr int ButtonTop = 244, ButtonWidth = 49, ButtonHeight = 25;
inline constexpr struct {
    const char* id;
    const char* caption;
    const char* description;  // for a screen reader
    int x;
} Buttons[2] = {{"Start", "Start", "Börja ett nytt spel", 390}, {"ExitMe", "Avsluta", "Avsluta spelet", 501}};
inline Box ButtonBox(int b) { return {Buttons[b].x, ButtonTop, ButtonWidth, ButtonHeight}; }
// Where a caption `inkWidth` wide and `lineHeight` high goes in a button,
// centred by its ink, from the corner inside a border `border` wide.
inline Spot ButtonCaptionAt(int inkWidth, int lineHeight, int border = 0) {
    return {(ButtonWidth - inkWidth) / 2 - border, (ButtonHeight - lineHeight) / 2 - border};
}

// The captions: each value the game writes (yellow), under its heading.
// A width of 0 sizes the caption to its text, and keeps it so as the text
// changes. Sluttid's heading stays hidden, as in the design.
struct Caption {
    BoardWindow::Caption caption;
    struct {
        const char* id;
        const char* text;
        Box at;
        bool shown;
        bool black;  // the desktop's other headings take the platform's label colour
    } heading;
    struct {
        const char* id;
        const char* spoken;  // what the value is, for a screen reader
        Box at;
        const char* first;  // the text it opens with
    } value;
};
inline constexpr Caption Captions[] = {
    {BoardWindow::Caption::TimeShow,
     {"TimeShowlbl", "Tidvisning", {4, 304, 0, 0}, true, false},
     {"TimeShow", "Tid", {4, 320, 49, 17}, "00:00:00"}},
    {BoardWindow::Caption::Finish,
     {"Finishlbl", "Sluttid", {64, 304, 0, 0}, false, false},
     {"Finish", "Sluttid", {66, 320, 0, 0}, "00:00:00"}},
    {BoardWindow::Caption::Info,
     {"Infolbl", "Info", {122, 304, 0, 0}, true, false},
     {"Info", "Antal försök", {122, 320, 25, 17}, "0"}},
    {BoardWindow::Caption::Poäng,
     {"Pointlbl", "Poäng", {4, 344, 41, 17}, true, false},
     {"Poäng", "Poäng", {4, 368, 0, 0}, "0"}},
    {BoardWindow::Caption::Rätt,
     {"Rättlbl", "Antal rätt", {64, 344, 0, 0}, true, true},
     {"Rätt", "Antal rätt", {64, 368, 0, 0}, "0"}},
};

// A row below the board, for what a host shows beside it: the deal a class
// plays ("giv 7"), and later more. The window grows by the row, and the
// board keeps every pixel; the row scales with the board.
inline constexpr int RowHeight = 20;
inline constexpr const char* DealName = "Giv";
inline constexpr Spot DealAt{4, WindowHeight + 4};

// The keyboard's focus frame surrounds its control by this margin.
inline constexpr int FocusMargin = 3;
inline Box FocusFrameAround(Box control) {
    return {control.x - FocusMargin, control.y - FocusMargin, control.width + 2 * FocusMargin,
            control.height + 2 * FocusMargin};
}

// The study tooltip's coats of arms, square; the tip below and right of the
// pointer, clear of the pointer's own picture, or right of a name; clear of
// a finger by as much as a fingertip is broad.
inline constexpr int TipArmsSize = 128;
inline constexpr Spot TipFromPointer{16, 16};
inline constexpr int TipFromName = 8;
inline constexpr int TipFromFinger = 32;

}  // namespace BoardLayout
