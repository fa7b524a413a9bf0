#include "host/caption_label.h"

#include "caption_font.h"

#include <QAccessibleWidget>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace {

// No smoothing: each run of ink covers whole pixels.
void DrawCaption(QPainter& painter, QPoint at, const QString& text, const QColor& colour) {
    for (const QRect& run : CaptionFont::Ink(text)) painter.fillRect(run.translated(at), colour);
}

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

QSize CaptionLabel::sizeHint() const { return {CaptionFont::Width(text), CaptionFont::LineHeight}; }

void CaptionLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    DrawCaption(painter, {0, 0}, text, palette().color(foregroundRole()));
}

CaptionButton::CaptionButton(const QString& caption, QWidget* parent) : QPushButton(parent), caption(caption) {}

void CaptionButton::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    painter.drawControl(QStyle::CE_PushButtonBevel, option);
    // Centred by its ink: the blank column after the last glyph is not ink.
    const int ink = CaptionFont::Width(caption) - 1;
    QPoint at((width() - ink) / 2, (height() - CaptionFont::LineHeight) / 2);
    // The style's sunken look moves the caption with the button face.
    if (option.state & QStyle::State_Sunken)
        at += {style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &option, this),
               style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &option, this)};
    DrawCaption(painter, at, caption, palette().color(QPalette::ButtonText));
}
