// SPDX-FileCopyrightText: 2026 The Landskap developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "host/window_place.h"

#include <QStyle>
#include <QWidget>

#include <algorithm>

void PlaceWindow(QWidget& window, const QRect& available) {
    const QRect centred = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, window.size(), available);
    if (available.contains(centred)) {
        window.setGeometry(centred);
        return;
    }
    // move() places the frame, not the client area as setGeometry() does: the
    // window system then keeps the title bar inside the area too.
    window.move(std::max(centred.x(), available.x()), std::max(centred.y(), available.y()));
}
