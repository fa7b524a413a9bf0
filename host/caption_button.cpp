// SPDX-FileCopyrightText: 2026 The Landskap developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "host/caption_button.h"

#include "board/board_layout.h"
#include "host/board_scale.h"
#include "pixel_art/caption_font.h"
#include "qt_pixels.h"

#include <QStyleOptionButton>
#include <QStylePainter>

CaptionButton::CaptionButton(const QString& caption, QWidget* parent) : QPushButton(parent), caption(caption) {}

void CaptionButton::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    painter.drawControl(QStyle::CE_PushButtonBevel, option);
    const BoardLayout::Spot centred =
        BoardLayout::ButtonCaptionAt(CaptionFont::InkWidth(caption.toStdString()), CaptionFont::LineHeight);
    // The style's sunken look moves the caption with the button face, by
    // the style's own pixels.
    if (option.state & QStyle::State_Sunken)
        painter.translate(style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &option, this),
                          style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &option, this));
    BoardScale::ToDesign(painter, *this);
    DrawCaption(painter, {centred.x, centred.y}, caption, palette().color(QPalette::ButtonText));
}
