// SPDX-FileCopyrightText: 2026 The Landskap developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "board/board_study.h"

#include <QFrame>
#include <QPixmap>
#include <array>

class QLabel;

// A tooltip for studying the coats of arms between games, painting what
// BoardStudy says it holds: one or two coats of arms at 128 x 128, each
// with its caption.
class ArmsTip : public QFrame {
public:
    // `emptyTile` is the colour a picked tile shows on the board.
    ArmsTip(QWidget* window, const QColor& emptyTile);
    void ShowFor(const BoardStudy::Tip& tip, QPoint globalPos, qreal dpr);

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
    QPixmap Picture(const BoardStudy::Side& side, qreal dpr);
    void MoveOnScreen(QPoint globalPos);

    Side given;  // the player's answer, left of the right one
    Side own;    // the name's own arms
    QColor emptyTile;
    std::array<QPixmap, 25> rendered;  // drawn the first time each is asked for
};
