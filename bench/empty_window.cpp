// SPDX-FileCopyrightText: 2026 The Landskap developers
// SPDX-License-Identifier: GPL-3.0-or-later

// An empty window the size of the board: what any Qt Widgets program pays
// to reach the screen. The start-up measurement compares the game with it.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setFixedSize(568, 400);
    window.show();
    return app.exec();
}
