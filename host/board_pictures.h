// SPDX-FileCopyrightText: 2026 The Landskap developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "board/board_texts.h"
#include "picture_set.h"

#include <QObject>
#include <functional>

class QTimer;

// The board's pictures, made for the number of device pixels a design pixel
// is drawn at. Each picture is as large as its design box whatever that
// ratio, so a picture made for another one still shows in its place, only
// not whole pixel on whole pixel. The pixel art is made again at once when
// the ratio moves to another whole number: that takes little time. The arms
// are made at once only where the build prerendered them (ratio 1 and 2);
// drawn from their SVGs, tens of milliseconds, they are made in idle time
// once the window's size has settled, or by the Start that first needs them.
class BoardPictures : public QObject {
public:
    // `changed` shows the pictures anew wherever the board shows them.
    BoardPictures(QObject* parent, std::function<void()> changed);

    // Pictures made for `set.ratio`; the arms too, if it has them.
    void Use(PictureSet set);
    // The board is now drawn at `ratio`; `names` are on the name labels.
    void DrawnAt(double ratio, const BoardTexts::Names& names);
    const PictureSet& Set() const { return pictures; }
    // Province k's arms, made first if they are not yet.
    const QImage& Arms(int province);

private:
    void MakeArms();

    PictureSet pictures;   // its ratio: the one the board is drawn at
    double armsRatio = 0;  // the one the arms were made for, if they were
    QTimer* later;         // making the arms in idle time
    std::function<void()> changed;
};
