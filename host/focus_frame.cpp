// SPDX-FileCopyrightText: 2026 The Landskap developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "host/focus_frame.h"

#include "board/board_layout.h"

#include <QPainter>

FocusFrame::FocusFrame(QWidget* parent) : QWidget(parent) {
    setObjectName(BoardLayout::FocusFrameName);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

void FocusFrame::Surround(const QRect& control) {
    const BoardLayout::Box frame =
        BoardLayout::FocusFrameAround({control.x(), control.y(), control.width(), control.height()});
    setGeometry(frame.x, frame.y, frame.width, frame.height);
    show();
    raise();
}

void FocusFrame::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRectF ring = QRectF(rect()).adjusted(1, 1, -1, -1);
    painter.setPen(QPen(Qt::white, 2));
    painter.drawRect(ring);
    QPen dashes(Qt::black, 2, Qt::CustomDashLine, Qt::FlatCap, Qt::MiterJoin);
    dashes.setDashPattern({1, 1});  // in pen widths: two-pixel dashes
    painter.setPen(dashes);
    painter.drawRect(ring);
}
