// SPDX-FileCopyrightText: 2026 The Landskap developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "board/board_study.h"

#include "board/board_layout.h"

#include <algorithm>

using namespace BoardLayout;

namespace {

using Kind = BoardWindow::Answer::Kind;

}  // namespace

std::string BoardStudy::Description(int label, bool lampGreen) const {
    // at() throws for a label outside 0..24.
    return BoardTexts::NameDescription(answers.at(std::size_t(label)), lampGreen, names);
}

BoardStudy::Tip BoardStudy::For(int label) const {
    const Answer answer = answers.at(std::size_t(label));
    const std::string& name = names.at(std::size_t(label));
    switch (answer.kind) {
    // No answer gives the name under its arms; a right one gives "Rätt!" under them. Neither has a
    // second picture.
    case Kind::None: return {std::nullopt, {Side::Picture::Arms, label, name}};
    case Kind::Right: return {std::nullopt, {Side::Picture::Arms, label, BoardTexts::AnswerText(answer, names)}};
    case Kind::Wrong:
    case Kind::EmptyTile:
    case Kind::NotChosen: break;
    }
    // The player's side: Wrong shows the arms of the province given, EmptyTile a square and
    // NotChosen an outline; province is -1 unless it shows arms.
    const Side::Picture given = answer.kind == Kind::Wrong       ? Side::Picture::Arms
                                : answer.kind == Kind::EmptyTile ? Side::Picture::EmptyTile
                                                                 : Side::Picture::Outline;
    return {Side{given, answer.kind == Kind::Wrong ? answer.given : -1, BoardTexts::AnswerText(answer, names)},
            {Side::Picture::Arms, label, "Rätt: " + name}};
}

std::optional<BoardStudy::Point> BoardStudy::AtPointer(int label, Point pointer) const {
    if (!MayShow(label)) return std::nullopt;
    // Only the offset is added; KeptInside is left to Placed, once the host knows the tip's size.
    return Point{pointer.x + TipFromPointer.x, pointer.y + TipFromPointer.y};
}

std::optional<BoardStudy::Area> BoardStudy::AtFinger(int label, Point finger, double width, double height,
                                                     Area room) const {
    if (!MayShow(label)) return std::nullopt;
    return ClearOfFinger(finger, width, height, room);
}

BoardStudy::Area BoardStudy::ClearOfFinger(Point finger, double width, double height, Area room) {
    const auto placed = [&](Point at, double wide) {
        const Point kept = KeptInside(at, wide, height, room);
        return Area{kept.x, kept.y, wide, height};
    };
    // A finger at (300, 400) under a tip 200 wide puts it at x 200, above by TipFromFinger. Taken
    // when its top stays inside the room; KeptInside then pulls it back from a side edge.
    if (const Point above{finger.x - width / 2, finger.y - TipFromFinger - height}; above.y >= room.y)
        return placed(above, width);
    // Beside the finger, the tip is centred on it vertically.
    const double beside = finger.y - height / 2;
    const double leftRoom = finger.x - TipFromFinger - room.x;
    const double rightRoom = room.x + room.width - (finger.x + TipFromFinger);
    // Left wins over right, and on equal room the left side wins. In a room from x 0, 400 wide,
    // with a finger at x 150 and a gap of 20, left has 130 and right 230: a tip 300 wide fits
    // neither and narrows to 230 at x 170.
    if (width <= leftRoom) return placed({finger.x - TipFromFinger - width, beside}, width);
    if (width <= rightRoom) return placed({finger.x + TipFromFinger, beside}, width);
    if (leftRoom >= rightRoom) return placed({room.x, beside}, leftRoom);
    return placed({finger.x + TipFromFinger, beside}, rightRoom);
}

BoardStudy::Area BoardStudy::Placed(Anchor anchor, Point at, double width, double height, Area room) {
    Point offset{0, 0};
    switch (anchor) {
    // Only the finger may narrow the tip; the other anchors keep its width and move it by a fixed
    // offset.
    case Anchor::Finger: return ClearOfFinger(at, width, height, room);
    case Anchor::Pointer: offset = {double(TipFromPointer.x), double(TipFromPointer.y)}; break;
    case Anchor::Name: offset = {double(TipFromName), 0}; break;
    }
    const Point kept = KeptInside({at.x + offset.x, at.y + offset.y}, width, height, room);
    return {kept.x, kept.y, width, height};
}

BoardStudy::Point BoardStudy::BesideName(double nameRight, double nameTop) {
    return {nameRight + TipFromName, nameTop};
}

BoardStudy::Point BoardStudy::KeptInside(Point at, double width, double height, Area room) {
    // min before max: a tip wider than the room ends at room.x. In a room from x 0, 300 wide, a
    // tip 200 wide asked for at x 250 moves to min(250, 100) = 100.
    return {std::max(room.x, std::min(at.x, room.x + room.width - width)),
            std::max(room.y, std::min(at.y, room.y + room.height - height))};
}
