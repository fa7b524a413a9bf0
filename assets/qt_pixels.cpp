// SPDX-FileCopyrightText: 2026 The Landskap developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt_pixels.h"

#include "pixel_art/caption_font.h"

#include <QPainter>
#include <algorithm>
#include <cstring>

QImage ToImage(const Pixels& picture, int ratio) {
    const int n = std::max(ratio, 1);
    QImage image(picture.width * n, picture.height * n, QImage::Format_Indexed8);
    image.setColorTable(QList<QRgb>(picture.palette.begin(), picture.palette.end()));
    for (int y = 0; y < picture.height; ++y) {
        const std::uint8_t* from = picture.Row(y);
        uchar* to = image.scanLine(y * n);
        if (n == 1) std::memcpy(to, from, std::size_t(picture.width));
        else
            for (int x = 0; x < picture.width; ++x) std::fill_n(to + x * n, n, from[x]);
        for (int i = 1; i < n; ++i) std::memcpy(image.scanLine(y * n + i), to, std::size_t(image.width()));
    }
    image.setDevicePixelRatio(n);
    return image;
}

void DrawCaption(QPainter& painter, QPoint at, const QString& text, const QColor& colour) {
    for (const CaptionFont::Run& run : CaptionFont::Ink(text.toStdString()))
        painter.fillRect(at.x() + run.x, at.y() + run.y, run.width, 1, colour);
}
