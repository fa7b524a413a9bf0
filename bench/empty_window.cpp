// SPDX-FileCopyrightText: 2026 The Landskap developers
// SPDX-License-Identifier: GPL-3.0-or-later

// An empty window the size of the board as the game opens it on this
// screen: what any Qt Widgets program pays to reach the screen. The
// start-up measurement compares the game with it.
#include "board/board_fit.h"
#include "board/board_layout.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>
#include <cmath>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    // The room host/window_place.cpp keeps for the window's frame.
    const QRect room = window.screen()->availableGeometry().marginsRemoved({8, 40, 8, 8});
    const double scale = BoardFit::OpeningScale(room.width(), room.height(), window.devicePixelRatioF());
    window.setFixedSize(int(std::ceil(BoardLayout::WindowWidth * scale - 1e-6)),
                        int(std::ceil(BoardLayout::WindowHeight * scale - 1e-6)));
    window.show();
    return app.exec();
}
