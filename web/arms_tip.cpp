// SPDX-FileCopyrightText: 2026 The Landskap developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "web/arms_tip.h"

#include <algorithm>
#include <cstdio>

using emscripten::val;
using Kind = BoardWindow::Answer::Kind;

namespace {

val ById(const char* id) { return val::global("document").call<val>("getElementById", std::string(id)); }

std::string Px(double n) { return std::to_string(int(n)) + "px"; }

}  // namespace

std::string ArmsUrl(int province) {
    char url[16];
    std::snprintf(url, sizeof url, "arms/%02d.svg", province);
    return url;
}

ArmsTip::ArmsTip(val tip, std::string emptyTile) : tip(tip), emptyTile(std::move(emptyTile)) {}

// The pictures are #GivenArms (the player's answer, in #Given, left) and
// #Arms, the captions #GivenCaption and #Caption.
void ArmsTip::ShowFor(int label, const BoardWindow::Answer& answer, const std::array<std::string, 25>& names,
                      double left, double top) {
    const bool wrong = answer.kind != Kind::None && answer.kind != Kind::Right;
    ById("Given").set("hidden", !wrong);
    if (wrong) {
        ById("GivenArms").set("src", Given(answer));
        ById("GivenCaption").set("textContent", AnswerText(answer, names));
    }
    ById("Arms").set("src", ArmsUrl(label));
    ById("Caption").set("textContent", answer.kind == Kind::None ? names[label]
                                       : wrong                   ? "Rätt: " + names[label]
                                                                 : AnswerText(answer, names));
    tip.set("hidden", false);
    MoveIntoWindow(left, top);
}

// The arms the player gave the name; a picked tile as the board showed it,
// an empty square in its colour; for a name never chosen an empty dashed
// outline.
std::string ArmsTip::Given(const BoardWindow::Answer& answer) const {
    if (answer.kind == Kind::Wrong) return ArmsUrl(answer.given);
    const std::string shape = answer.kind == Kind::EmptyTile
        ? "<rect width='128' height='128' fill='%23" + emptyTile.substr(1) + "'/>"
        : "<rect x='.5' y='.5' width='127' height='127' fill='none' stroke='%23000' stroke-dasharray='4 2'/>";
    return "data:image/svg+xml,<svg xmlns='http://www.w3.org/2000/svg' width='128' height='128'>" + shape + "</svg>";
}

// Measured once shown: its size depends on the captions.
void ArmsTip::MoveIntoWindow(double left, double top) {
    const val page = val::global("document")["documentElement"];
    const double right = val::global("scrollX").as<double>() + page["clientWidth"].as<double>();
    const double bottom = val::global("scrollY").as<double>() + page["clientHeight"].as<double>();
    tip["style"].set("left", Px(std::min(left, right - tip["offsetWidth"].as<double>())));
    tip["style"].set("top", Px(std::min(top, bottom - tip["offsetHeight"].as<double>())));
}
