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
    ShowFor(shown, [left, top](double width, double height, BoardStudy::Area room) {
        const BoardStudy::Point at = BoardStudy::KeptInside({left, top}, width, height, room);
        return BoardStudy::Area{at.x, at.y, width, height};
    });
}

void ArmsTip::ShowFor(const BoardStudy::Tip& shown, const Placing& where) {
    ById("Given").set("hidden", !shown.given);
    if (shown.given) {
        ById("GivenArms").set("src", Picture(*shown.given));
        ById("GivenCaption").set("textContent", shown.given->caption);
    }
    ById("Arms").set("src", Picture(shown.own));
    ById("Caption").set("textContent", shown.own.caption);
    // Measured at the page's left edge, where it has the window's whole
    // width to take: further right a long caption would wrap to fit.
    tip["style"].set("left", Px(0));
    tip["style"].set("top", Px(0));
    tip["style"].set("width", std::string());
    tip.set("hidden", false);
    Place(where);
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

// Measured once shown: its size depends on the captions, and on the
// window's width, which it never leaves. Where it must be narrower, it is
// measured again at that width, its captions wrapped.
void ArmsTip::Place(const Placing& where) {
    const val page = val::global("document")["documentElement"];
    const BoardStudy::Area room{val::global("scrollX").as<double>(), val::global("scrollY").as<double>(),
                                page["clientWidth"].as<double>(), page["clientHeight"].as<double>()};
    const double width = tip["offsetWidth"].as<double>();
    BoardStudy::Area at = where(width, tip["offsetHeight"].as<double>(), room);
    if (at.width < width) {
        tip["style"].set("width", Px(at.width));
        at = where(tip["offsetWidth"].as<double>(), tip["offsetHeight"].as<double>(), room);
    }
    tip["style"].set("left", Px(at.x));
    tip["style"].set("top", Px(at.y));
}
