// SPDX-FileCopyrightText: 2026 The Landskap developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "board/board_layout.h"

#include <QPoint>
#include <QSize>

class QPainter;
class QWidget;

// The board drawn at a scale. Each control keeps the box the design gives
// it, and its widget takes the logical pixels that hold that box scaled.
// A scaled box rarely starts on a whole logical pixel, though it may well
// start on a whole device pixel (a name at y = 3 starts at 4.5 at a scale of
// 1.5, at 9 device pixels on a screen of ratio 2): a control paints through
// ToDesign, which puts the design's pixels exactly where they fall, not
// where its widget's corner happens to be, so that neighbours and the
// background picture under them line up to the device pixel.
namespace BoardScale {

// Places `control` for its design `box` at `scale`, `origin` logical pixels
// from its parent's corner.
void Place(QWidget& control, const BoardLayout::Box& box, double scale, QPoint origin = {});

// Places a control that is as large as its text, its size hint, with its
// corner at the design's `at`.
void PlaceSizedToText(QWidget& control, BoardLayout::Spot at, double scale, QPoint origin = {});

// Places the board's background picture `target` at `origin` in its window
// and every control on it, at `scale`. The picture is two pixels wider than
// the board, which ends where the window does at the design's size: what
// lies beyond is not shown.
void PlaceBoard(QWidget& target, double scale, QPoint origin);

// The logical pixels that hold `width` x `height` design pixels at `scale`,
// whole: a window of that size gives the board that scale.
QSize Covering(int width, int height, double scale);

// The box Place last gave the control.
BoardLayout::Box DesignBox(const QWidget& control);

// Dialogs and tooltips over the board grow with it, never below their own
// size: every font in `widget` at max(1, `scale`) times its own size. A
// widget shown again at another scale grows from its own size, not from
// the last.
void GrowWithBoard(QWidget& widget, double scale);

// Makes `painter`, open on `control`, draw in the design's pixels of the
// control's box: (0, 0) is the box's corner, and a unit is a design pixel.
// Where a design pixel is no whole number of device pixels, pictures are
// smoothed on the way, as the page smooths them.
void ToDesign(QPainter& painter, const QWidget& control);

}  // namespace BoardScale
