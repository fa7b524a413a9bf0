// SPDX-FileCopyrightText: 2026 The Landskap developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The board model between the game and a host: a whole game played through
// it alone, with the smallest host there is, and its rules for touches,
// keys and the study tooltip.
#include "board/board_model.h"
#include "fakes/fake_host.h"
#include "fakes/recording_view.h"
#include "game/landskap.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using Control = BoardModel::Control;
using Kind = BoardModel::Kind;
using Key = BoardNavigator::Key;
using Caption = BoardWindow::Caption;

struct Model : ::testing::Test {
    FakeHost host;
    RecordingView view;
    BoardModel board{view, true};
    Landskap game{host, board, &host};

    void SetUp() override {
        board.Attach(game);
        game.Form_Load();
    }
    // Start with province k dealt to tile k.
    void Start() {
        host.DealInCatalogueOrder();
        board.Press({Kind::Button, 0});
    }
    // The middle of a control, in the board's pixels.
    static BoardStudy::Point Centre(const BoardLayout::Box& box) {
        return {box.x + box.width / 2.0, box.y + box.height / 2.0};
    }
};

// A third host, with no rule of its own: every tile and name by a touch at
// its middle, the game ranked and saved, and the view showing what the
// player would see.
TEST_F(Model, AWholeGamePlaysThroughTheModelAlone) {
    host.typedNames = {"Tredje"};
    Start();
    EXPECT_EQ(view.arms[7], 7);
    for (int k = 0; k < 25; ++k) {
        const auto tile = board.TouchTarget(Centre(*view.tiles[std::size_t(k)]));
        ASSERT_EQ(tile, (Control{Kind::Tile, k}));
        board.Press(*tile);
        EXPECT_EQ(view.arms[std::size_t(k)], -1);
        const auto name = board.TouchTarget(Centre(BoardLayout::NameLabelBox(k)));
        ASSERT_EQ(name, (Control{Kind::Name, k}));
        board.Press(*name);
    }
    EXPECT_EQ(view.captions.at(Caption::Rätt).second, "Antal rätt: 25");
    EXPECT_EQ(view.captions.at(Caption::Info).second, "Antal försök: 25");
    EXPECT_TRUE(std::none_of(view.lampGreen.begin(), view.lampGreen.end(), [](bool g) { return g; }));
    EXPECT_EQ(view.Description(Kind::Name, 3), "Rätt!");
    EXPECT_EQ(host.files.at(host.recordName).substr(0, 28), "25 00:00 2003-01-15 Tredje\r\n");
    board.Press({Kind::Button, 1});
    EXPECT_TRUE(host.ended);
}

// The deal a class plays, in the title and beside the board.
TEST_F(Model, TheDealOnTheBoardShowsInTheTitleAndBesideTheBoard) {
    EXPECT_EQ(view.title, "Finn 25 landskap på kortaste tid");
    EXPECT_EQ(view.dealNote, "");
    board.ShowDeal(8);
    EXPECT_EQ(view.title, "Finn 25 landskap på kortaste tid \u2014 giv 8");
    EXPECT_EQ(view.dealNote, "giv 8");
}

// A finger's touch in a gap goes to the nearest tile or name within half the
// gap; the buttons answer only a touch that lands on them, so a near miss
// of the last name neither deals anew nor ends the program.
TEST_F(Model, ATouchInAGapGoesToTheNearestTileOrNameButNeverToAButton) {
    const struct {
        BoardStudy::Point at;
        std::optional<Control> target;
    } cases[] = {
        {{20, 20}, Control{Kind::Tile, 0}},     // on tile 0
        {{38, 20}, Control{Kind::Tile, 0}},     // 2 right of it, in a gap of 8
        {{42, 20}, Control{Kind::Tile, 1}},     // 2 left of tile 1
        {{20, 40}, Control{Kind::Tile, 0}},     // 4 below it, in a gap of 28
        {{20, 52}, Control{Kind::Tile, 5}},     // 12 above tile 5
        {{300, 22}, Control{Kind::Name, 0}},    // 1 below name 0, in a gap of 2
        {{300, 262}, Control{Kind::Name, 12}},  // 1 below name 12
        {{400, 242}, Control{Kind::Name, 24}},  // 1 below the last name, 2 above Start
        {{400, 243}, std::nullopt},             // 1 above Start: nobody's
        {{470, 256}, std::nullopt},             // between Start and Avsluta
        {{400, 244}, Control{Kind::Button, 0}},
        {{549, 268}, Control{Kind::Button, 1}},
        {{200, 300}, std::nullopt},  // the captions
    };
    Start();
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.at.x << "," << c.at.y);
        EXPECT_EQ(board.TouchTarget(c.at), c.target);
    }
}

// Between games the name the keyboard is on shows its tooltip beside it;
// during a game it shows none, and a press hides it.
TEST_F(Model, TheKeyboardsNameShowsItsTipBesideItBetweenGamesOnly) {
    board.Key(Key::Tab);
    EXPECT_EQ(view.focus, (Control{Kind::Tile, 0}));
    EXPECT_FALSE(view.tip);
    board.Key(Key::Tab);
    ASSERT_TRUE(view.tip);
    const BoardLayout::Box name = BoardLayout::NameLabelBox(0);
    EXPECT_EQ(view.tip->second,
              (BoardView::TipPlace{BoardStudy::Anchor::Name, {double(name.x + name.width), double(name.y)}}));
    EXPECT_EQ(view.tip->first.own.caption, "Blekinge");
    // Escape hides the tip; the next lets the keyboard go on to the page.
    EXPECT_TRUE(board.Key(Key::Escape));
    EXPECT_FALSE(view.tip);
    EXPECT_FALSE(board.Key(Key::Escape));
    EXPECT_EQ(view.focus, std::nullopt);

    board.Rest(4, {300, 90});
    ASSERT_TRUE(view.tip);
    EXPECT_EQ(view.tip->second, (BoardView::TipPlace{BoardStudy::Anchor::Pointer, {300, 90}}));
    board.Hold(5, {300, 110});
    EXPECT_EQ(view.tip->second, (BoardView::TipPlace{BoardStudy::Anchor::Finger, {300, 110}}));
    Start();
    EXPECT_FALSE(view.tip);
    board.Rest(4, {300, 90});
    board.Hold(4, {300, 90});
    EXPECT_FALSE(view.tip);
}

// Activate does what a click on the keyboard's control does, through the
// same path.
TEST_F(Model, ActivateClicksWhereTheKeyboardIs) {
    board.Key(Key::BackTab);
    host.DealInCatalogueOrder();
    board.Key(Key::Activate);  // Start
    EXPECT_EQ(view.arms[0], 0);
    board.Key(Key::Tab);  // the tiles
    board.Key(Key::Right);
    board.Key(Key::Activate);
    EXPECT_EQ(view.arms[1], -1);
    board.Key(Key::Tab);  // the names
    board.Key(Key::Activate);
    EXPECT_TRUE(view.lampGreen[0]);
    EXPECT_EQ(view.Description(Kind::Name, 0), "Grön lampa");
}

// The view hears only what changed: a new game tells every name, but a name
// whose description stays the same is not described again, and a caption
// that keeps its text is not redrawn.
TEST_F(Model, TheViewHearsOnlyWhatChanged) {
    Start();
    view.calls.clear();
    board.SetCaption(Caption::Info, "0");
    board.SetLamp(3, false);
    EXPECT_TRUE(view.calls.empty());
    board.Press({Kind::Tile, 0});
    board.Press({Kind::Name, 0});
    EXPECT_EQ(view.calls, (std::vector<std::string>{"ShowArms 0 -1", "ShowLamp 0 green",
                                                    "Describe Blekinge: Grön lampa", "ShowCaption Antal försök: 1"}));
}

// A game nobody was meant to see leaves the board as it first showed.
TEST_F(Model, ResetPutsTheBoardBackAsItFirstShows) {
    Start();
    board.Press({Kind::Tile, 0});
    board.Press({Kind::Name, 3});
    game.Tidtagare_Timer();
    board.Reset();
    EXPECT_TRUE(std::all_of(view.arms.begin(), view.arms.end(), [](int a) { return a == -1; }));
    EXPECT_FALSE(view.lampGreen[3]);
    EXPECT_EQ(view.captions.at(Caption::TimeShow).first, "00:00:00");
    EXPECT_EQ(view.captions.at(Caption::Info).first, "0");
    EXPECT_EQ(view.Description(Kind::Name, 3), "");
    board.Rest(3, {300, 80});
    EXPECT_TRUE(view.tip);
}

}  // namespace
