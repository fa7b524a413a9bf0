// SPDX-FileCopyrightText: 2026 The Landskap developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "host/caption_label.h"

#include "host/board_scale.h"
#include "pixel_art/caption_font.h"
#include "qt_pixels.h"

#include <QAccessibleWidget>
#include <QPainter>

namespace {

// Static text, named by its text unless it was given a name of its own.
class CaptionAccessible : public QAccessibleWidget {
public:
    explicit CaptionAccessible(CaptionLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}
    QString text(QAccessible::Text kind) const override {
        const QString given = QAccessibleWidget::text(kind);
        if (kind != QAccessible::Name || !given.isEmpty()) return given;
        return static_cast<CaptionLabel*>(widget())->Text();
    }
};

QAccessibleInterface* SpokenAsStaticText(const QString& className, QObject* object) {
    if (className == QLatin1String("CaptionLabel")) return new CaptionAccessible(static_cast<CaptionLabel*>(object));
    return nullptr;
}

}  // namespace

CaptionLabel::CaptionLabel(const QString& text, QWidget* parent) : QWidget(parent), text(text) {
    static const bool spoken = (QAccessible::installFactory(SpokenAsStaticText), true);
    (void)spoken;
}

void CaptionLabel::SetText(const QString& t) {
    text = t;
    update();
}

QSize CaptionLabel::sizeHint() const { return {CaptionFont::Width(text.toStdString()), CaptionFont::LineHeight}; }

void CaptionLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    BoardScale::ToDesign(painter, *this);
    DrawCaption(painter, {0, 0}, text, palette().color(foregroundRole()));
}
