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
    return BoardTexts::NameDescription(answers.at(std::size_t(label)), lampGreen, names);
}

BoardStudy::Tip BoardStudy::For(int label) const {
    const Answer answer = answers.at(std::size_t(label));
    const std::string& name = names.at(std::size_t(label));
    switch (answer.kind) {
    case Kind::None: return {std::nullopt, {Side::Picture::Arms, label, name}};
    case Kind::Right: return {std::nullopt, {Side::Picture::Arms, label, BoardTexts::AnswerText(answer, names)}};
    case Kind::Wrong:
    case Kind::EmptyTile:
    case Kind::NotChosen: break;
    }
    const Side::Picture given = answer.kind == Kind::Wrong       ? Side::Picture::Arms
                                : answer.kind == Kind::EmptyTile ? Side::Picture::EmptyTile
                                                                 : Side::Picture::Outline;
    return {Side{given, answer.kind == Kind::Wrong ? answer.given : -1, BoardTexts::AnswerText(answer, names)},
            {Side::Picture::Arms, label, "Rätt: " + name}};
}

std::optional<BoardStudy::Point> BoardStudy::AtPointer(int label, Point pointer) const {
    if (!studyAllowed || label < 0 || label >= 25) return std::nullopt;
    return Point{pointer.x + TipFromPointer.x, pointer.y + TipFromPointer.y};
}

BoardStudy::Point BoardStudy::BesideName(double nameRight, double nameTop) {
    return {nameRight + TipFromName, nameTop};
}

BoardStudy::Point BoardStudy::KeptInside(Point at, double width, double height, Area room) {
    return {std::min(at.x, room.x + room.width - width), std::min(at.y, room.y + room.height - height)};
}
