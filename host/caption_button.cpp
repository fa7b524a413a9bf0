// SPDX-FileCopyrightText: 2026 The Landskap developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "host/caption_button.h"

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
    // Centred by its ink: the blank column after the last glyph is not ink.
    const int ink = CaptionFont::Width(caption.toStdString()) - 1;
    QPoint at((width() - ink) / 2, (height() - CaptionFont::LineHeight) / 2);
    // The style's sunken look moves the caption with the button face.
    if (option.state & QStyle::State_Sunken)
        at += {style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &option, this),
               style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &option, this)};
    DrawCaption(painter, at, caption, palette().color(QPalette::ButtonText));
}
