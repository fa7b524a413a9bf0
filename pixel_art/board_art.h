// SPDX-FileCopyrightText: 2026 The Landskap developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "pixel_art/pixels.h"

#include <string_view>

// The board's pixel art, drawn from its numbers at one pixel to a logical
// pixel: the frame, the tile outlines and numbers, the instructions panel,
// the name labels and the lamps. Both hosts show exactly these pixels,
// enlarged by whole pixels for the screen.
namespace BoardArt {

// The colours of the background and the name labels, in palette order.
enum Colour : std::uint8_t { Teal, DarkBlue, Yellow, Green, LightRed, White };

// The instructions in the background's panel, line by line, and the
// panel's blue inside its red outline.
extern const char* const PanelLines[7];
inline constexpr struct { int x, y, width, height; } Panel{221, 277, 328, 84};

Pixels Background();                      // Target, 570 x 400
Pixels NameLabel(std::string_view name);  // Etikett(k), 160 x 18, the name drawn in
Pixels Lamp(bool green);                  // LampStore: 10 x 10

}  // namespace BoardArt
