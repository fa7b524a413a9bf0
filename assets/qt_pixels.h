// SPDX-FileCopyrightText: 2026 The Landskap developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "pixel_art/pixels.h"

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QString>

class QPainter;

// The Qt side of the shared drawing code: its pictures as QImages, its
// caption ink through a QPainter.

// An indexed QImage of the picture enlarged `ratio` times by whole pixels,
// carrying that device pixel ratio. It is enlarged straight into the image:
// the background at ratio 2 is 0.9 MB, and a copy of it is time at start-up.
QImage ToImage(const Pixels& picture, int ratio = 1);

// Draws the caption font's ink of `text` with its line's top-left corner at
// `at`, without smoothing: each run covers whole pixels.
void DrawCaption(QPainter& painter, QPoint at, const QString& text, const QColor& colour);
