// SPDX-FileCopyrightText: 2026 The Landskap developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "board/board_model.h"

#include "board/board_texts.h"
#include "game/landskap.h"

#include <algorithm>
#include <cmath>
#include <utility>

using namespace BoardLayout;

// The view hears the title and both buttons once here; tiles are described in PlaceTile and names
// in SetNames.
BoardModel::BoardModel(BoardView& view, bool escapeLeaves) : view(view), keys(escapeLeaves) {
    // -1 is the view's empty tile, so a tile starts as the view first shows it, and Reset's
    // ShowArms(t, -1) tells the view nothing for a tile that never showed arms.
    arms.fill(-1);
    view.ShowTitle(BoardTexts::WindowTitle);
    // Seeded with each caption's first value, so a later SetCaption with that same text tells the
    // view nothing.
    for (const auto& c : Captions) captions[c.caption] = c.value.first;
    for (int b = 0; b < 2; ++b) view.Describe({Kind::Button, b}, Buttons[b].caption, Buttons[b].description);
}

void BoardModel::Attach(Landskap& g) { game = &g; }

void BoardModel::PlaceTile(int tile, int x, int y) {
    // at() throws for a tile outside 0..24 before the view hears of it; the stored places set the
    // touch reach in TouchTarget.
    tilePlaces.at(std::size_t(tile)) = {x, y};
    view.PlaceTile(tile, TileBox({x, y}));
    view.Describe({Kind::Tile, tile}, BoardTexts::TileName(tile), "");
}

void BoardModel::ShowArms(int tile, int province) {
    // std::exchange stores the new province and returns the old one, so the view hears only of a
    // change.
    if (std::exchange(arms.at(std::size_t(tile)), province) != province) view.ShowArms(tile, province);
}

void BoardModel::SetLamp(int label, bool green) {
    if (std::exchange(lampGreen.at(std::size_t(label)), green) != green) view.ShowLamp(label, green);
    // Runs even when the lamp is unchanged; Describe makes its own check against what the name
    // last told.
    Describe(label);
}

void BoardModel::SetCaption(Caption caption, const std::string& text) {
    // operator[] adds an empty entry for a caption not yet stored, so its first text always
    // reaches the view.
    if (std::exchange(captions[caption], text) == text) return;
    // The caption must be one of Captions: the found entry is used without a check, and its spoken
    // name prefixes what a screen reader hears, "Tid: 01:15".
    const auto design = std::find_if(std::begin(Captions), std::end(Captions),
                                     [caption](const auto& c) { return c.caption == caption; });
    view.ShowCaption(caption, text, BoardTexts::SpokenCaption(design->value.spoken, text));
}

void BoardModel::SetNames(const std::array<std::string, 25>& names) {
    study.SetNames(names);
    view.ShowNames(names);
    // Every name's description is rebuilt and sent here, and stored in described so that later
    // Describe calls send only changes.
    for (int k = 0; k < 25; ++k) {
        described[std::size_t(k)] = study.Description(k, lampGreen[std::size_t(k)]);
        view.Describe({Kind::Name, k}, names[std::size_t(k)], described[std::size_t(k)]);
    }
}

void BoardModel::AllowStudy(bool allowed) {
    study.Allow(allowed);
    // Study is switched off as a game starts, so a tip showing then goes at once.
    if (!allowed) EndStudy();
}

void BoardModel::SetAnswer(int label, Answer answer) {
    study.SetAnswer(label, answer);
    Describe(label);
}

void BoardModel::ShowDeal(std::uint32_t deal) {
    // Deal 7 gives "Finn 25 landskap på kortaste tid — giv 7".
    view.ShowTitle(BoardTexts::WindowTitle + BoardTexts::DealTitle(deal));
    view.ShowDealNote(BoardTexts::DealShown(deal));
}

// A new game tells every name twice; the view hears only changes.
void BoardModel::Describe(int label) {
    // With an answer stored the description is the answer's text; with none it is only the lamp.
    const std::string told = study.Description(label, lampGreen.at(std::size_t(label)));
    if (std::exchange(described[std::size_t(label)], told) == told) return;
    view.Describe({Kind::Name, label}, study.Names()[std::size_t(label)], told);
}

void BoardModel::Press(Control control) {
    // Any press hides the tip first, even one ignored below.
    EndStudy();
    // Indexes run 0..24 for tiles and names; for buttons only 0 and 1 do anything.
    if (!game || control.index < 0 || control.index >= 25) return;
    switch (control.kind) {
    case Kind::Tile: game->Shower_Click(control.index); break;
    case Kind::Name: game->Etikett_Click(control.index); break;
    case Kind::Button:
        if (control.index == 0) game->Start_Click();
        else if (control.index == 1) game->ExitMe_Click();
        break;
    }
}

// A touch that lands in the gap between two tiles or two names, or just
// beside one, goes to the nearest within half the gap around it. The
// buttons answer only a touch that lands on them: a near miss of the last
// name must not start a new game or end the program.
std::optional<BoardModel::Control> BoardModel::TouchTarget(Point at) const {
    struct Reach {
        double x, y;
    };
    // The tile reach is half the narrowest gap between neighbouring tiles in a row or column:
    // tiles at x 10 and x 60 with TileSize 40 leave a gap of 10, a reach of 5. With no neighbour
    // in a direction the reach stays at 1e9, and a touch however far off counts.
    Reach tileReach{1e9, 1e9};
    for (const Spot& a : tilePlaces)
        for (const Spot& b : tilePlaces) {
            if (b.y == a.y && b.x > a.x) tileReach.x = std::min(tileReach.x, (b.x - a.x - TileSize) / 2.0);
            if (b.x == a.x && b.y > a.y) tileReach.y = std::min(tileReach.y, (b.y - a.y - TileSize) / 2.0);
        }
    // Names stand in a grid: labels 0 and 13 give the gap between the columns, labels 0 and 1 the
    // gap between rows.
    const Reach nameReach{(NameLabelBox(13).x - NameLabelBox(0).x - NameWidth) / 2.0,
                          (NameLabelBox(1).y - NameLabelBox(0).y - NameHeight) / 2.0};
    std::optional<Control> best;
    double bestDistance = 1e9;
    const auto consider = [&](Control control, const Box& box, Reach reach) {
        // The distance outside the box, 0 inside it: a box at x 100 with width 40 and a touch at x
        // 145 gives max(-45, 0, 5) = 5.
        const double dx = std::max({box.x - at.x, 0.0, at.x - box.x - box.width});
        const double dy = std::max({box.y - at.y, 0.0, at.y - box.y - box.height});
        if (dx > reach.x || dy > reach.y) return;
        const double distance = std::hypot(dx, dy);
        // Strict less-than: on a tie the control considered first wins, tiles before names before
        // buttons.
        if (distance < bestDistance) std::tie(best, bestDistance) = std::pair(control, distance);
    };
    for (int k = 0; k < 25; ++k) consider({Kind::Tile, k}, TileBox(tilePlaces[std::size_t(k)]), tileReach);
    for (int k = 0; k < 25; ++k) consider({Kind::Name, k}, NameLabelBox(k), nameReach);
    // A reach of 0 takes only a touch inside a button or on its edge.
    for (int b = 0; b < 2; ++b) consider({Kind::Button, b}, ButtonBox(b), {0, 0});
    return best;
}

bool BoardModel::Key(BoardNavigator::Key key) {
    const BoardNavigator::Reply reply = keys.Press(key, study.Allowed(), tipShown);
    Follow(reply);
    return reply.used;
}

void BoardModel::Follow(const BoardNavigator::Reply& reply) {
    // The navigator gives BesideName only together with a focus, so reply.focus below holds a
    // value.
    if (reply.focus) view.ShowFocus(reply.focus);
    if (reply.tip == BoardNavigator::Tip::BesideName) {
        const Box name = NameLabelBox(reply.focus->index);
        // The point is the name's top right corner; the view places the tip from it with
        // BoardStudy::Placed.
        ShowTip(reply.focus->index, {BoardStudy::Anchor::Name, {double(name.x + name.width), double(name.y)}});
    }
    if (reply.tip == BoardNavigator::Tip::Hide) EndStudy();
    if (reply.leave) view.ShowFocus(std::nullopt);
    // The click comes last, and Press hides any tip before it acts.
    if (reply.click) Press(*reply.click);
}

void BoardModel::Rest(int label, Point pointer) { ShowTip(label, {BoardStudy::Anchor::Pointer, pointer}); }

void BoardModel::Hold(int label, Point finger) { ShowTip(label, {BoardStudy::Anchor::Finger, finger}); }

// Between games only: during a game the tip would give the answer away.
void BoardModel::ShowTip(int label, BoardView::TipPlace place) {
    // During a game, or for a label outside 0..24, any tip showing is hidden instead.
    if (!study.MayShow(label)) return EndStudy();
    view.ShowTip(study.For(label), place);
    // Keeps Escape hiding the tip instead of leaving the board, and lets EndStudy know there is a
    // tip to hide.
    tipShown = true;
}

void BoardModel::EndStudy() {
    // The flag clears and the view is told only when a tip was showing, so repeated calls cost
    // nothing.
    if (std::exchange(tipShown, false)) view.HideTip();
}

void BoardModel::Reset() {
    // The same setters as in a game, so the view hears only what differs from the first board.
    for (int t = 0; t < 25; ++t) ShowArms(t, -1);
    for (int k = 0; k < 25; ++k) {
        SetLamp(k, false);
        SetAnswer(k, {});
    }
    for (const auto& c : Captions) SetCaption(c.caption, c.value.first);
    AllowStudy(true);
}
