// SPDX-FileCopyrightText: 2026 The Landskap developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

// The keyboard's place on the board: a two-pixel frame of black dashes on
// white, which shows on any colour. It lets every click through.
class FocusFrame : public QWidget {
public:
    explicit FocusFrame(QWidget* parent);
    void Surround(const QWidget& control);

protected:
    void paintEvent(QPaintEvent*) override;
};
