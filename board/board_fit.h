// SPDX-FileCopyrightText: 2026 The Landskap developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// How large the board is drawn in the room a screen or a window gives it,
// the same in every host. The board is scaled as a whole, never reflowed.
namespace BoardFit {

// The factor for a room `width` x `height` (in the host's logical pixels)
// on a screen with `devicePixelRatio` device pixels to a logical one. A board
// that must shrink takes all the room there is. One that may grow keeps each
// board pixel a whole number of device pixels where that keeps at least four
// fifths of the size the room allows; otherwise it, too, takes the room.
double Scale(double width, double height, double devicePixelRatio);

// The factor a window that sizes itself to the board opens at, in the room
// a screen gives it: as Scale where the board must shrink; where it may
// grow, the largest factor that keeps each board pixel a whole number of
// device pixels, however little of the room that takes, and never below 1.
double OpeningScale(double width, double height, double devicePixelRatio);

// Whether the board is drawn at a size where a board pixel is no whole
// number of device pixels, so its pixel art is smoothed rather than enlarged.
bool Smoothed(double scale, double devicePixelRatio);

}  // namespace BoardFit
