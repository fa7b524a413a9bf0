// SPDX-FileCopyrightText: 2026 The Landskap developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

// A label drawn in the board's caption font: transparent, its text at the top
// left in its palette's text colour, whole pixels at any screen ratio. It is
// no QLabel: a QLabel's text wakes the platform's accessibility bridge when
// it is set, before the window is even shown. Screen readers take it for
// static text all the same.
class CaptionLabel : public QWidget {
    Q_OBJECT

public:
    CaptionLabel(const QString& text, QWidget* parent);
    const QString& Text() const { return text; }
    void SetText(const QString& text);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QString text;
};
