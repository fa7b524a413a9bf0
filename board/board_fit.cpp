// SPDX-FileCopyrightText: 2026 The Landskap developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "board/board_fit.h"

#include "board/board_layout.h"

#include <algorithm>
#include <cmath>

namespace {

// Rounding in the divisions must not cost a whole device pixel.
constexpr double Slack = 1e-9;

// How many times the board fits the room, and the largest factor of whole
// device pixels within that.
double Room(double width, double height) {
    return std::max(0.1, std::min(width / BoardLayout::WindowWidth, height / BoardLayout::WindowHeight));
}
double Whole(double room, double devicePixelRatio) {
    return std::floor(room * devicePixelRatio + Slack) / devicePixelRatio;
}

}  // namespace

double BoardFit::Scale(double width, double height, double devicePixelRatio) {
    const double room = Room(width, height);
    if (room < 1) return room;
    const double whole = Whole(room, devicePixelRatio);
    return whole >= 0.8 * room ? whole : room;
}

double BoardFit::OpeningScale(double width, double height, double devicePixelRatio) {
    const double room = Room(width, height);
    return room < 1 ? room : std::max(1.0, Whole(room, devicePixelRatio));
}

bool BoardFit::Smoothed(double scale, double devicePixelRatio) {
    const double devicePixels = scale * devicePixelRatio;
    return std::abs(devicePixels - std::round(devicePixels)) > Slack * devicePixels + 1e-6;
}
