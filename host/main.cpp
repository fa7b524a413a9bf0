// SPDX-FileCopyrightText: 2026 The Landskap developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/landskap.h"
#include "host/board_widget.h"
#include "host/command_line.h"
#include "host/qt_host.h"
#include "host/window_place.h"
#include "game_icon.h"
#include "picture_set.h"

#include <QApplication>
#include <QCursor>
#include <QScreen>
#include <QTimer>

int main(int argc, char** argv) {
    std::optional<std::uint32_t> deal;
    if (const auto status = HandleCommandLine(argc, argv, deal)) return *status;
    std::optional<ScreenOpening> opening(std::in_place);
    QApplication app(argc, argv);
    opening.reset();
    // The class in the window's WM_CLASS, and the desktop file a desktop
    // matches the window with, for its icon and its launcher.
    QApplication::setApplicationName("Landskap");
    QApplication::setDesktopFileName("se.landskap.Landskap");

    BoardWidget board;
    QtHost host(board, board.Tidtagare());
    host.boardScale = [&board] { return board.Scale(); };
    if (deal) host.PlayDeals(*deal);
    Landskap game(host, board);
    board.Attach(game);
    game.Form_Load();

    // The window opens on the screen the player is looking at, as large as
    // it fits there.
    QScreen* screen = QGuiApplication::screenAt(QCursor::pos());
    if (screen) board.setScreen(screen);
    else screen = board.screen();
    PlaceWindow(board, screen->availableGeometry());
    // The arms wait for the first Start: the window opens without them.
    board.UsePictures(BuildBoardPictures(game.GetProvinceNames(), board.PictureRatio()));
    board.show();
    // The icon is for the task bar and the window frame, not the board: it is
    // made and set once the window is on its way to the screen.
    QTimer::singleShot(0, [] { QApplication::setWindowIcon(GameIcon()); });
    return app.exec();
}
