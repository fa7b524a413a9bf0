// SPDX-FileCopyrightText: 2026 The Landskap developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt_pixels.h"

#include "caption_font.h"

#include <QPainter>
#include <cstring>

QImage ToImage(const Pixels& picture, int ratio) {
    QImage image(picture.width, picture.height, QImage::Format_Indexed8);
    image.setColorTable(QList<QRgb>(picture.palette.begin(), picture.palette.end()));
    for (int y = 0; y < picture.height; ++y)
        std::memcpy(image.scanLine(y), picture.Row(y), std::size_t(picture.width));
    image.setDevicePixelRatio(ratio);
    return image;
}

void DrawCaption(QPainter& painter, QPoint at, const QString& text, const QColor& colour) {
    for (const CaptionFont::Run& run : CaptionFont::Ink(text.toStdString()))
        painter.fillRect(at.x() + run.x, at.y() + run.y, run.width, 1, colour);
}
