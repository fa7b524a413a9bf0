// SPDX-FileCopyrightText: 2026 The Landskap developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "host/picture_box.h"

#include "board/board_layout.h"

#include <QMouseEvent>
#include <QPainter>

PictureBox::PictureBox(QWidget* parent, const QString& name, QRect geometry) : QWidget(parent) {
    setObjectName(name);
    setGeometry(geometry);
}

PictureBox::PictureBox(QWidget* parent, const char* array, int index, QRect geometry)
    : PictureBox(parent, QString::fromStdString(BoardLayout::ControlName(array, index)), geometry) {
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
    if (background.isValid()) painter.fillRect(rect(), background);
    // Whole pixels only: pictures are drawn for the screen's ratio and must
    // not be smoothed on the way.
    if (!picture.isNull()) painter.drawImage(0, 0, picture);
}

void PictureBox::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && clicked) clicked();
}

Backdrop::Backdrop(QWidget* label) : QObject(label), label(label) { label->installEventFilter(this); }

void Backdrop::SetPicture(const QImage& p) {
    picture = p;
    label->setAttribute(Qt::WA_OpaquePaintEvent, !picture.isNull());
    label->update();
}

bool Backdrop::eventFilter(QObject*, QEvent* event) {
    if (event->type() == QEvent::Paint && !picture.isNull()) QPainter(label).drawImage(-label->pos(), picture);
    return false;
}
