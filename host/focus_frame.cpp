// SPDX-FileCopyrightText: 2026 The Landskap developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "host/focus_frame.h"

#include "board/board_layout.h"
#include "host/board_scale.h"

#include <QPainter>

FocusFrame::FocusFrame(QWidget* parent) : QWidget(parent) {
    setObjectName(BoardLayout::FocusFrameName);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

// The frame goes on the board at the control's scale, and is placed again
// with every control when that scale changes.
void FocusFrame::Surround(const QWidget& control) {
    BoardScale::Place(*this, BoardLayout::FocusFrameAround(BoardScale::DesignBox(control)),
                      control.property("designScale").toDouble());
    show();
    raise();
}

void FocusFrame::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    BoardScale::ToDesign(painter, *this);
    const BoardLayout::Box box = BoardScale::DesignBox(*this);
    const QRectF ring = QRectF(0, 0, box.width, box.height).adjusted(1, 1, -1, -1);
    painter.setPen(QPen(Qt::white, 2));
    painter.drawRect(ring);
    QPen dashes(Qt::black, 2, Qt::CustomDashLine, Qt::FlatCap, Qt::MiterJoin);
    dashes.setDashPattern({1, 1});  // in pen widths: two-pixel dashes
    painter.setPen(dashes);
    painter.drawRect(ring);
}
