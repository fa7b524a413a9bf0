// SPDX-FileCopyrightText: 2026 The Landskap developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "host/picture_box.h"

#include "board/board_layout.h"
#include "host/board_scale.h"

#include <QMouseEvent>
#include <QPainter>

// The widget takes the name as its object name and is placed from the design box as soon as it is
// made; the indexed constructor below delegates here.
PictureBox::PictureBox(QWidget* parent, const QString& name, const BoardLayout::Box& box) : QWidget(parent) {
    setObjectName(name);
    BoardScale::Place(*this, box, 1);
}

// The indexed form builds its name with BoardLayout::ControlName and also keeps the index as the
// dynamic property "Index", for code that reads it back.
PictureBox::PictureBox(QWidget* parent, const char* array, int index, const BoardLayout::Box& box)
    : PictureBox(parent, QString::fromStdString(BoardLayout::ControlName(array, index)), box) {
    setProperty("Index", index);
}

void PictureBox::SetPicture(const QImage& p) {
    picture = p;
    update();
}

void PictureBox::SetBackground(const QColor& colour) {
    background = colour;
    update();
}

void PictureBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    BoardScale::ToDesign(painter, *this);
    const BoardLayout::Box box = BoardScale::DesignBox(*this);
    // A default QColor is invalid, so a box that never got SetBackground fills nothing and lets
    // the parent show through around its picture.
    if (background.isValid()) painter.fillRect(QRectF(0, 0, box.width, box.height), background);
    // A picture is drawn for the board's scale on the screen, and lands
    // whole pixel on whole pixel where that scale allows.
    if (!picture.isNull()) painter.drawImage(0, 0, picture);
}

void PictureBox::mousePressEvent(QMouseEvent* event) {
    // An empty clicked is skipped, and buttons other than the left one are ignored.
    if (event->button() == Qt::LeftButton && clicked) clicked();
}

Backdrop::Backdrop(QWidget* label) : QObject(label), label(label) { label->installEventFilter(this); }

void Backdrop::SetPicture(const QImage& p) {
    picture = p;
    // The label is marked opaque only while a picture exists, so Qt skips erasing it; clearing the
    // picture makes the label transparent again.
    label->setAttribute(Qt::WA_OpaquePaintEvent, !picture.isNull());
    label->update();
}

bool Backdrop::eventFilter(QObject*, QEvent* event) {
    // It always returns false, so the label still paints its own text on top of the picture drawn
    // here.
    if (event->type() != QEvent::Paint || picture.isNull()) return false;
    QPainter painter(label);
    BoardScale::ToDesign(painter, *label);
    const BoardLayout::Box box = BoardScale::DesignBox(*label);
    // The picture is the parent's whole background, so the label's design position is subtracted:
    // a label at (221, 277) draws the picture from (-221, -277), and its own corner shows that
    // background pixel.
    painter.drawImage(-box.x, -box.y, picture);
    return false;
}
