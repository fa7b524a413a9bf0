// SPDX-FileCopyrightText: 2026 The Landskap developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "host/board_pictures.h"

#include "pixel_art/pixels.h"

#include <QTimer>
#include <utility>

namespace {

bool Prerendered(double ratio) { return ratio == 1 || ratio == 2; }

}  // namespace

BoardPictures::BoardPictures(QObject* parent, std::function<void()> changed)
    : QObject(parent), later(new QTimer(this)), changed(std::move(changed)) {
    // While the player drags the window's edge, the size changes many times
    // a second: the arms there are scaled until it has rested this long.
    later->setSingleShot(true);
    later->setInterval(250);
    connect(later, &QTimer::timeout, this, [this] { MakeArms(); });
}

void BoardPictures::Use(PictureSet set) {
    pictures = std::move(set);
    armsRatio = pictures.armsMade ? pictures.ratio : 0;
    changed();
}

void BoardPictures::DrawnAt(double ratio, const BoardTexts::Names& names) {
    if (pictures.background.isNull()) return;  // none given yet
    if (WholeRatio(ratio) != WholeRatio(pictures.ratio)) {
        PictureSet board = BuildBoardPictures(names, ratio);
        board.arms = std::move(pictures.arms);
        board.armsMade = pictures.armsMade;
        pictures = std::move(board);
        changed();
    }
    pictures.ratio = ratio;
    if (armsRatio == ratio) return;
    if (!Prerendered(ratio)) later->start();
    else if (pictures.armsMade) MakeArms();
}

const QImage& BoardPictures::Arms(int province) {
    if (!pictures.armsMade) MakeArms();
    return pictures.arms[std::size_t(province)];
}

void BoardPictures::MakeArms() {
    later->stop();
    if (armsRatio == pictures.ratio) return;
    const bool shown = pictures.armsMade;
    pictures.arms = BuildArmsPictures(pictures.ratio);
    pictures.armsMade = true;
    armsRatio = pictures.ratio;
    if (shown) changed();
}
