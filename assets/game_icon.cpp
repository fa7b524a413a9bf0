// SPDX-FileCopyrightText: 2026 The Landskap developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game_icon.h"

#include "arms.h"

#include <QPainter>
#include <QPainterPath>

namespace {

// In icon.svg's units, a 128 x 128 view box, like the arms' shield.
// The upper right and lower left quarters.
QPainterPath GoldQuarters() {
    QPainterPath gold;
    gold.addRect(64, 6, 58, 59);
    gold.moveTo(6, 65);
    gold.lineTo(64, 65);
    gold.lineTo(64, 124);
    gold.cubicTo(30, 116, 6, 100, 6, 76);
    gold.closeSubpath();
    return gold;
}

}  // namespace

QImage GameIconImage(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size / 128.0, size / 128.0);
    const QPainterPath shield = ArmsShield();
    painter.fillPath(shield, QColor(0x00, 0x5b, 0xae));
    painter.fillPath(GoldQuarters(), QColor(0xff, 0xcc, 0x00));
    painter.strokePath(shield, QPen(QColor(0x20, 0x20, 0x20), 4));
    return image;
}

QIcon GameIcon() {
    QIcon icon;
    for (int size : {16, 32, 48, 64}) icon.addPixmap(QPixmap::fromImage(GameIconImage(size)));
    return icon;
}
