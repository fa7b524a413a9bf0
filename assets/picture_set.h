// SPDX-FileCopyrightText: 2026 The Landskap developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QImage>
#include <QLoggingCategory>
#include <array>
#include <string>

// Every picture the board shows, built once for one device pixel ratio.
// Sizes are logical pixels; each picture carries its own ratio. The
// background, the labels and the lamps are the shared pixel art of
// board_art.h, wrapped as indexed pictures of a few colours.
struct PictureSet {
    QImage background;              // Target, 570 x 400
    std::array<QImage, 25> labels;  // Etikett(k), 160 x 18, name k drawn in
    std::array<QImage, 2> lamps;    // LampStore: 0 red, 1 green, 10 x 10
    std::array<QImage, 25> arms;    // Store(k), 32 x 32; empty until made, see BuildBoardPictures
    bool armsMade = false;          // made once: a picture that failed stays empty, not made again
    qreal ratio = 1;                // the device pixel ratio it was built for
};

PictureSet BuildPictureSet(const std::array<std::string, 25>& names, qreal dpr);

// The set without the arms, for the window to open with. No arms picture is
// seen before the first Start, and the arms are most of the work: whoever
// shows the first one makes them all then, with BuildArmsPictures(ratio).
PictureSet BuildBoardPictures(const std::array<std::string, 25>& names, qreal dpr);

// The 25 coats of arms at 32 x 32, rendered on all cores at once.
std::array<QImage, 25> BuildArmsPictures(qreal dpr);

// The arms as the build prerendered them at a whole ratio; those the data
// does not hold whole are drawn from their SVGs, and said so.
std::array<QImage, 25> ArmsFromPrerendered(const QByteArray& data, int ratio);

// Where pictures that fail say so: "landskap.pictures".
Q_DECLARE_LOGGING_CATEGORY(lcPictures)
