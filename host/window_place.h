// SPDX-FileCopyrightText: 2026 The Landskap developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class BoardWidget;
class QRect;

// Sizes and places the board's window, not yet shown, on a screen's
// available area: the board as large as whole device pixels allow, or
// smaller where it must be, centred, with room kept for the window's frame
// so that its title bar is on the screen too.
void PlaceWindow(BoardWidget& window, const QRect& available);
