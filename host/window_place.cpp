// SPDX-FileCopyrightText: 2026 The Landskap developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "host/window_place.h"

#include "board/board_fit.h"
#include "board/board_layout.h"
#include "host/board_widget.h"

#include <QMargins>
#include <QStyle>

#include <algorithm>

namespace {

// The window system puts its frame around the window, and Qt learns how
// large it is only once the window is on screen: room for a title bar and
// thin borders, as the common desktops draw them, is kept.
constexpr QMargins FrameAllowance(8, 40, 8, 8);

// The player may make the window smaller, down to half the design's size.
constexpr double SmallestScale = 0.5;

}  // namespace

void PlaceWindow(BoardWidget& window, const QRect& available) {
    const QRect room = available.marginsRemoved(FrameAllowance);
    const double forBoard = double(BoardLayout::WindowHeight) / (BoardLayout::WindowHeight + window.Rows());
    const double scale = BoardFit::OpeningScale(room.width(), room.height() * forBoard, window.devicePixelRatioF());
    window.setMinimumSize(window.SizeAt(std::min(scale, SmallestScale)));
    QRect placed = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, window.SizeAt(scale), available);
    placed.moveTo(std::max(placed.x(), room.x()), std::max(placed.y(), room.y()));
    window.setGeometry(placed);
    window.FitBoard();
}
