// SPDX-FileCopyrightText: 2026 The Landskap developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "board/board_layout.h"

#include <QImage>
#include <QWidget>
#include <functional>

// A picture box or image control: shows one picture at its own size over
// its background colour, if it has one, and reports clicks. It stands where
// the design puts it, at the board's scale (BoardScale).
class PictureBox : public QWidget {
    Q_OBJECT

public:
    PictureBox(QWidget* parent, const QString& name, const BoardLayout::Box& box);
    PictureBox(QWidget* parent, const char* array, int index, const BoardLayout::Box& box);
    void SetPicture(const QImage& p);
    void SetBackground(const QColor& colour);
    std::function<void()> clicked;

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QImage picture;
    QColor background;
};

// Paints the piece of the background picture that lies under a transparent
// label, before the label draws its text. Qt then takes the label as opaque,
// and a new text repaints the label alone, not the picture behind it too.
// The label must be a child of the widget that shows the picture at (0, 0).
class Backdrop : public QObject {
public:
    explicit Backdrop(QWidget* label);
    void SetPicture(const QImage& p);

protected:
    bool eventFilter(QObject*, QEvent* event) override;

private:
    QWidget* label;
    QImage picture;
};
