// SPDX-FileCopyrightText: 2026 The Landskap developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/board_window.h"

#include <QFrame>
#include <QPixmap>
#include <array>

class QLabel;

// A tooltip for studying the coats of arms between games, at 128 x 128. On
// a name it shows the name's arms with the name; after a game "Rätt!" under
// them, or on a name paired wrongly the player's answer beside the right one,
// "Ditt svar: Halland" and "Rätt: Småland".
class ArmsTip : public QFrame {
public:
    // `emptyTile` is the colour a picked tile shows on the board.
    ArmsTip(QWidget* window, const QColor& emptyTile);
    void ShowFor(int label, const BoardWindow::Answer& answer, const std::array<std::string, 25>& names,
                 QPoint globalPos, qreal dpr);

protected:
    // Hides the tip when its window is left for another.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Side {
        QWidget* box;
        QLabel* picture;
        QLabel* caption;
    };
    Side MakeSide(const QString& name);
    const QPixmap& Arms(int province, qreal dpr);
    QPixmap Given(const BoardWindow::Answer& answer, qreal dpr);
    void MoveOnScreen(QPoint globalPos);

    Side given;  // the player's answer, left of the right one
    Side own;    // the name's own arms
    QColor emptyTile;
    std::array<QPixmap, 25> rendered;  // drawn the first time each is asked for
};
