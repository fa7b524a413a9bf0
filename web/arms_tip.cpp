// SPDX-FileCopyrightText: 2026 The Landskap developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "web/arms_tip.h"

#include "board/board_layout.h"

using emscripten::val;

namespace {

val ById(const char* id) { return val::global("document").call<val>("getElementById", std::string(id)); }

std::string Px(double n) { return std::to_string(int(n)) + "px"; }

}  // namespace

ArmsTip::ArmsTip(val tip, std::string emptyTile) : tip(tip), emptyTile(std::move(emptyTile)) {}

// The pictures are #GivenArms (the player's answer, in #Given, left) and
// #Arms, the captions #GivenCaption and #Caption.
void ArmsTip::ShowFor(const BoardStudy::Tip& shown, double left, double top) {
    ById("Given").set("hidden", !shown.given);
    if (shown.given) {
        ById("GivenArms").set("src", Picture(*shown.given));
        ById("GivenCaption").set("textContent", shown.given->caption);
    }
    ById("Arms").set("src", Picture(shown.own));
    ById("Caption").set("textContent", shown.own.caption);
    tip.set("hidden", false);
    MoveIntoWindow(left, top);
}

// A picked tile as the board showed it is an empty square in its colour; a
// name never chosen an empty dashed outline.
std::string ArmsTip::Picture(const BoardStudy::Side& side) const {
    using Kind = BoardStudy::Side::Picture;
    if (side.picture == Kind::Arms) return ArmsUrl(side.province);
    const std::string size = std::to_string(BoardLayout::TipArmsSize),
                      inner = std::to_string(BoardLayout::TipArmsSize - 1);
    const std::string shape =
        side.picture == Kind::EmptyTile
            ? "<rect width='" + size + "' height='" + size + "' fill='%23" + emptyTile.substr(1) + "'/>"
            : "<rect x='.5' y='.5' width='" + inner + "' height='" + inner +
                  "' fill='none' stroke='%23000' stroke-dasharray='4 2'/>";
    return "data:image/svg+xml,<svg xmlns='http://www.w3.org/2000/svg' width='" + size + "' height='" + size + "'>" +
           shape + "</svg>";
}

// Measured once shown: its size depends on the captions.
void ArmsTip::MoveIntoWindow(double left, double top) {
    const val page = val::global("document")["documentElement"];
    const BoardStudy::Point at =
        BoardStudy::KeptInside({left, top}, tip["offsetWidth"].as<double>(), tip["offsetHeight"].as<double>(),
                               {val::global("scrollX").as<double>(), val::global("scrollY").as<double>(),
                                page["clientWidth"].as<double>(), page["clientHeight"].as<double>()});
    tip["style"].set("left", Px(at.x));
    tip["style"].set("top", Px(at.y));
}
