#include "host/caption_label.h"

#include "caption_font.h"
#include "qt_pixels.h"

#include <QAccessibleWidget>
#include <QPainter>

namespace {

QAccessibleInterface* SpokenAsStaticText(const QString& className, QObject* object) {
    if (className == QLatin1String("CaptionLabel") && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::StaticText);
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
    DrawCaption(painter, {0, 0}, text, palette().color(foregroundRole()));
}
