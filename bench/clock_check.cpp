// SPDX-FileCopyrightText: 2026 The Landskap developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Plays the clock of a real board for a while and compares it with the wall
// clock: the board, QtHost and Landskap wired as in the game, Start pressed,
// then the Tidtagare ticks counted against a steady clock.
//
//   clock_check [SECONDS]      default 60
//
// Prints the wall time at the last tick, the drift from SECONDS, and the
// latest and earliest single tick against its whole second.
#include "game/landskap.h"
#include "host/board_widget.h"
#include "host/qt_host.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <algorithm>
#include <cstdio>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const int seconds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 60;

    BoardWidget board;
    QtHost host(board, board.Tidtagare());
    Landskap game(host, board);
    board.Attach(game);
    game.Form_Load();
    board.show();

    QElapsedTimer wall;
    double late = 0, early = 0;
    // Connected after the board's own handler, so each tick has been counted.
    QObject::connect(&board.Tidtagare(), &QTimer::timeout, &app, [&] {
        const double offset = double(wall.nsecsElapsed()) / 1e6 - 1000.0 * game.GetSeconds();
        late = std::max(late, offset);
        early = std::min(early, offset);
        if (game.GetSeconds() < seconds) return;
        const double elapsed = double(wall.nsecsElapsed()) / 1e9;
        std::printf("ticks %d  wall %.4f s  drift %+.1f ms  single ticks %+.1f..%+.1f ms\n", int(game.GetSeconds()),
                    elapsed, (elapsed - seconds) * 1000.0, early, late);
        QCoreApplication::quit();
    });
    game.Start_Click();
    wall.start();
    return app.exec();
}
