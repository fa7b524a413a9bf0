// SPDX-FileCopyrightText: 2026 The Landskap developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFrame>
#include <QPixmap>
#include <array>

class QLabel;

// A tooltip with one province's coat of arms at 128 x 128 and its name, for
// studying the arms between games.
class ArmsTip : public QFrame {
public:
    ArmsTip();
    void ShowFor(int province, const QString& name, QPoint globalPos, qreal dpr);

private:
    QLabel* picture;
    QLabel* caption;
    std::array<QPixmap, 25> rendered;  // drawn the first time each is asked for
};
