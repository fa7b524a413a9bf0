// SPDX-FileCopyrightText: 2026 The Landskap developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPushButton>

// A push button of the platform's style with its caption in the board's
// caption font, centred. The caption is kept here, not as the button's
// text, which would wake the accessibility bridge as a label's does.
class CaptionButton : public QPushButton {
    Q_OBJECT

public:
    CaptionButton(const QString& caption, QWidget* parent);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QString caption;
};
