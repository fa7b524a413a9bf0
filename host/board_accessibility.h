// SPDX-FileCopyrightText: 2026 The Landskap developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

// What screen readers and magnifiers read of the board, through Qt's
// accessibility interfaces (AT-SPI on Linux). The window is a frame named by
// its title; the tiles, the name labels and the two buttons are buttons that
// can be pressed, and the one under the keyboard's focus frame is the
// focused one. Pictures that let every click through, the lamps and the
// focus frame, are no objects of their own: a green lamp is part of its name
// label's description.
namespace BoardAccessibility {

// Before the first control is asked for its interface. It only notes a
// factory, so it costs nothing at start-up.
void Install();

// The focus frame now surrounds control: a focus event for it, so that a
// screen reader speaks it and a magnifier moves to it.
void FocusMoved(QWidget* control);

}  // namespace BoardAccessibility
