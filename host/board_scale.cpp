// SPDX-FileCopyrightText: 2026 The Landskap developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "host/board_scale.h"

#include "board/board_fit.h"

#include <QPainter>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace {

// Rounding in the products must not cost a widget a whole logical pixel.
constexpr double Slack = 1e-6;

// Where the box lies, exactly, in the parent's logical pixels.
struct Exact {
    double left, top, right, bottom;
};
// Edges in fractional logical pixels, offset by origin.
Exact Scaled(const BoardLayout::Box& box, double scale, QPoint origin) {
    return {origin.x() + box.x * scale, origin.y() + box.y * scale, origin.x() + (box.x + box.width) * scale,
            origin.y() + (box.y + box.height) * scale};
}

}  // namespace

void BoardScale::Place(QWidget& control, const BoardLayout::Box& box, double scale, QPoint origin) {
    // Kept on the widget so that PlaceBoard can place it again at a new scale and ToDesign can
    // paint it from its exact corner.
    control.setProperty("designBox", QRect(box.x, box.y, box.width, box.height));
    control.setProperty("designScale", scale);
    control.setProperty("designOrigin", origin);
    const Exact at = Scaled(box, scale, origin);
    // Each edge is rounded outward so the widget covers the whole scaled box; Slack keeps a
    // product like 4.9999999 from dropping a pixel. Example: x = 3, width = 10 at scale 1.5 gives
    // 4.5 to 19.5, so left 4 and width 16.
    const int left = int(std::floor(at.left + Slack)), top = int(std::floor(at.top + Slack));
    control.setGeometry(left, top, int(std::ceil(at.right - Slack)) - left, int(std::ceil(at.bottom - Slack)) - top);
}

void BoardScale::PlaceSizedToText(QWidget& control, BoardLayout::Spot at, double scale, QPoint origin) {
    // The size hint's pixels are taken as design pixels, so the placed widget is the hint times
    // scale.
    const QSize text = control.sizeHint();
    Place(control, {at.x, at.y, text.width(), text.height()}, scale, origin);
}

void BoardScale::PlaceBoard(QWidget& target, double scale, QPoint origin) {
    Place(target, DesignBox(target), scale, origin);
    // The picture is two pixels wider than the window's design width, so the mask cuts off what
    // lies beyond it.
    target.setMask(QRect(QPoint(), Covering(BoardLayout::WindowWidth, BoardLayout::WindowHeight, scale)));
    // Children sit inside target, which already carries origin, so they are placed without it.
    // Only children placed before, which hold a designBox, are placed again.
    for (QObject* child : target.children())
        if (auto* control = qobject_cast<QWidget*>(child); control && control->property("designBox").isValid())
            Place(*control, DesignBox(*control), scale);
}

QSize BoardScale::Covering(int width, int height, double scale) {
    // Example: 300 design pixels at 1.5 gives 450.
    return {int(std::ceil(width * scale - Slack)), int(std::ceil(height * scale - Slack))};
}

BoardLayout::Box BoardScale::DesignBox(const QWidget& control) {
    const QRect box = control.property("designBox").toRect();
    return {box.x(), box.y(), box.width(), box.height()};
}

void BoardScale::ToDesign(QPainter& painter, const QWidget& control) {
    const QVariant given = control.property("designScale");
    if (!given.isValid()) return;  // never placed: drawn at the design's size where it is
    const double scale = given.toDouble();
    const Exact at = Scaled(DesignBox(control), scale, control.property("designOrigin").toPoint());
    // Moves from the widget's rounded corner to the box's exact one, e.g. 0.5 for a box at 4.5 in
    // a widget at 4.
    painter.translate(at.left - control.x(), at.top - control.y());
    painter.scale(scale, scale);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, BoardFit::Smoothed(scale, control.devicePixelRatioF()));
}

void BoardScale::GrowWithBoard(QWidget& widget, double scale) {
    QList<QWidget*> widgets = widget.findChildren<QWidget*>();
    widgets.prepend(&widget);
    for (QWidget* each : widgets) {
        if (each != &widget && !each->testAttribute(Qt::WA_SetFont)) continue;  // takes its parent's
        // A font is sized in points or, more rarely, in pixels.
        QFont font = each->font();
        const bool points = font.pointSizeF() > 0;
        QVariant own = each->property("ownFontSize");
        // The first size seen is kept as the widget's own size. Example: 9 pt becomes 18 at scale
        // 2 and stays 9 at 0.8.
        if (!own.isValid()) each->setProperty("ownFontSize", own = points ? font.pointSizeF() : font.pixelSize());
        const double grown = own.toDouble() * std::max(1.0, scale);
        if (points) font.setPointSizeF(grown);
        else font.setPixelSize(int(std::lround(grown)));
        each->setFont(font);
    }
    // Resizes to fit the grown fonts.
    widget.adjustSize();
}
