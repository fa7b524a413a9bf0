// SPDX-FileCopyrightText: 2026 The Landskap developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The board's rules as every host follows them, without a host: where the
// controls stand, what the board says, keyboard play and study.
#include "board/board_fit.h"
#include "board/board_layout.h"
#include "board/board_navigator.h"
#include "board/board_study.h"
#include "board/board_texts.h"
#include "board/dialog_guard.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <tuple>
#include <vector>

namespace {

using Kind = BoardWindow::Answer::Kind;
using Answer = BoardWindow::Answer;
using Key = BoardNavigator::Key;
using Control = BoardNavigator::Control;
using Tip = BoardNavigator::Tip;
using Reply = BoardNavigator::Reply;
using Side = BoardStudy::Side;

// Names Namn0 to Namn24, with index 3 as Halland and 20 as Småland, the two the answer and study
// cases quote.
BoardTexts::Names Catalogue() {
    BoardTexts::Names names;
    for (int k = 0; k < 25; ++k) names[std::size_t(k)] = "Namn" + std::to_string(k);
    names[3] = "Halland";
    names[20] = "Småland";
    return names;
}

}  // namespace

// Names run down two columns, 0 to 12 at x 220 and 13 to 24 at x 390, 20 pixels apart. Name 12 is
// at y 3 + 12 x 20 = 243, and name 24 at 3 + 11 x 20 = 223. Each lamp sits 7 right and 4 down in
// its name's box.
TEST(BoardLayout, NamesRunDownTwoColumnsWithTheirLampsOnThem) {
    const struct {
        int k;
        BoardLayout::Box name, lamp;
    } cases[] = {{0, {220, 3, 160, 18}, {227, 7, 10, 10}},
                 {12, {220, 243, 160, 18}, {227, 247, 10, 10}},
                 {13, {390, 3, 160, 18}, {397, 7, 10, 10}},
                 {24, {390, 223, 160, 18}, {397, 227, 10, 10}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.k);
        EXPECT_EQ(BoardLayout::NameLabelBox(c.k), c.name);
        EXPECT_EQ(BoardLayout::LampBox(c.k), c.lamp);
    }
}

TEST(BoardLayout, ButtonsStandUnderTheRightColumnWithTheirCaptionsCentredByInk) {
    // Both buttons are 49 x 25 at y 244. The second ends at 501 + 49 = 550, the right edge of the
    // name column (390 + 160).
    EXPECT_EQ(BoardLayout::ButtonBox(0), (BoardLayout::Box{390, 244, 49, 25}));
    EXPECT_EQ(BoardLayout::ButtonBox(1), (BoardLayout::Box{501, 244, 49, 25}));
    // Ink 25 wide, a 13-pixel line: 12 blank columns either side, 6 rows above.
    EXPECT_EQ(BoardLayout::ButtonCaptionAt(25, 13), (BoardLayout::Spot{12, 6}));
    // 49 - 30 leaves 19 blank columns; the left side gets 9 and the odd one goes right.
    EXPECT_EQ(BoardLayout::ButtonCaptionAt(30, 13), (BoardLayout::Spot{9, 6}));
    // Measured inside the border: 47 columns less 25 leaves 22, 11 each side, and 23 rows less 13
    // leaves 10, 5 above.
    EXPECT_EQ(BoardLayout::ButtonCaptionAt(25, 13, 1), (BoardLayout::Spot{11, 5}));  // inside a one-pixel border
}

TEST(BoardLayout, FocusFrameSurroundsItsControlByThreePixels) {
    // Three pixels out on every side, so 6 wider and taller. The 32 x 32 tile at (4, 64) gives (1,
    // 61, 38, 38), and name 13's 160 x 18 box at (390, 3) gives (387, 0, 166, 24).
    EXPECT_EQ(BoardLayout::FocusFrameAround(BoardLayout::TileBox({4, 64})), (BoardLayout::Box{1, 61, 38, 38}));
    EXPECT_EQ(BoardLayout::FocusFrameAround(BoardLayout::NameLabelBox(13)), (BoardLayout::Box{387, 0, 166, 24}));
}

TEST(BoardLayout, ControlsAreNamedByArrayAndIndex) {
    EXPECT_EQ(BoardLayout::ControlName(BoardLayout::TileArray, 7), "Shower(7)");
    EXPECT_EQ(BoardLayout::ControlName(BoardLayout::NameArray, 12), "Etikett(12)");
    EXPECT_EQ(BoardLayout::ControlName(BoardLayout::LampArray, 0), "Lamp(0)");
}

TEST(BoardTexts, TilesCaptionsAndNamesSpeakTheirOwnForms) {
    // TileName counts from 1, so index 24 is Ruta 25. SpokenCaption joins caption and value with a
    // colon and a space.
    EXPECT_EQ(BoardTexts::TileName(0), "Ruta 1");
    EXPECT_EQ(BoardTexts::TileName(24), "Ruta 25");
    EXPECT_EQ(BoardTexts::SpokenCaption("Tid", "01:15"), "Tid: 01:15");
    EXPECT_EQ(BoardTexts::SpokenCaption("Antal rätt", "0"), "Antal rätt: 0");
}

// Any answer other than None is described as the answer, green or not; Wrong quotes the name at
// its index, here names[3]. Only None falls back to the lamp: Grön lampa when green, nothing
// otherwise.
TEST(BoardTexts, ANameDescribesItsAnswerBetweenGamesAndItsLampDuringOne) {
    const BoardTexts::Names names = Catalogue();
    const struct {
        Answer answer;
        bool green;
        const char* text;
    } cases[] = {{{Kind::None}, false, ""},
                 {{Kind::None}, true, "Grön lampa"},
                 {{Kind::Right}, true, "Rätt!"},
                 {{Kind::Wrong, 3}, true, "Ditt svar: Halland"},
                 {{Kind::EmptyTile}, false, "Ditt svar: tom ruta"},
                 {{Kind::NotChosen}, false, "Ditt svar: inget"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(BoardTexts::NameDescription(c.answer, c.green, names), c.text);
    }
}

TEST(BoardTexts, WrongAnswerWithoutAProvinceIsRefusedNotReadFromBeforeTheNames) {
    std::array<std::string, 25> names;
    names.fill("Halland");
    // Wrong with 3 reads names[3]. Wrong without an index, or with 25, one past the last name,
    // throws out_of_range.
    EXPECT_EQ(BoardTexts::AnswerText({BoardWindow::Answer::Kind::Wrong, 3}, names), "Ditt svar: Halland");
    EXPECT_THROW(BoardTexts::AnswerText({BoardWindow::Answer::Kind::Wrong}, names), std::out_of_range);
    EXPECT_THROW(BoardTexts::AnswerText({BoardWindow::Answer::Kind::Wrong, 25}, names), std::out_of_range);
}

// A damaged table's line can be megabytes long; a name can be in any script.
TEST(BoardTexts, DialogLinesSplitAtTheGamesLineEndsAndCutLongOnesByCharacters) {
    const std::string longName(250, 'x'), greek = "\u0391\u0392\u0393";  // two bytes each
    std::string greekLine;
    for (int i = 0; i < 70; ++i) greekLine += greek;  // 210 characters, 420 bytes
    // A line of 200 characters stays whole, and a longer one keeps its first 200 characters plus
    // an ellipsis. The Greek line of 210 characters becomes its first 400 bytes and the ellipsis.
    // Empty text gives no lines, a trailing CR LF adds no empty line, and an empty line between
    // two stays.
    const struct {
        std::string text;
        std::vector<std::string> lines;
    } cases[] = {{"", {}},
                 {"1 Anna\r\n2 Bo\r\n", {"1 Anna", "2 Bo"}},
                 {"1 Anna\r\n\r\nslut", {"1 Anna", "", "slut"}},
                 {"a\nb\rc", {"a\nb\rc"}},  // only CR LF ends a line
                 {longName.substr(0, 200), {longName.substr(0, 200)}},
                 {longName + "\r\nnästa", {longName.substr(0, 200) + "\u2026", "nästa"}},
                 {greekLine, {greekLine.substr(0, 400) + "\u2026"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 20));
        EXPECT_EQ(BoardTexts::DialogLines(c.text), c.lines);
    }
}

// Each case presses its keys on a fresh board and checks the last reply.
TEST(BoardNavigator, KeysMoveTheFocusRoundAndWithinTheGroups) {
    // From the cases: tiles go five to a row, so Right, Right, Down, Down visits 0, 0, 1, 6, 11,
    // with the first arrow only showing the focus. Names form two columns, 0 to 12 and 13 to 24.
    // Right from name 1 gives 14, Left from 24 gives 11, and moves past a column's end stay put.
    // Tab cycles tiles, names, buttons, and each group remembers its place.
    const struct {
        const char* what;
        std::vector<Key> keys;
        Control focus;
    } cases[] = {
        {"first Tab: the tiles", {Key::Tab}, {BoardNavigator::Kind::Tile, 0}},
        {"first Shift+Tab: the buttons", {Key::BackTab}, {BoardNavigator::Kind::Button, 0}},
        {"Tab round to the tiles", {Key::Tab, Key::Tab, Key::Tab, Key::Tab}, {BoardNavigator::Kind::Tile, 0}},
        {"Shift+Tab from the tiles", {Key::Tab, Key::BackTab}, {BoardNavigator::Kind::Button, 0}},
        {"first arrow only shows", {Key::Right}, {BoardNavigator::Kind::Tile, 0}},
        {"tiles by row and column", {Key::Right, Key::Right, Key::Down, Key::Down}, {BoardNavigator::Kind::Tile, 11}},
        {"tiles stop at the edge", {Key::Right, Key::Left, Key::Up}, {BoardNavigator::Kind::Tile, 0}},
        {"last tile",
         {Key::Tab, Key::Down, Key::Down, Key::Down, Key::Down, Key::Down, Key::Right, Key::Right, Key::Right,
          Key::Right, Key::Right},
         {BoardNavigator::Kind::Tile, 24}},
        {"names down a column", {Key::Tab, Key::Tab, Key::Down, Key::Down}, {BoardNavigator::Kind::Name, 2}},
        {"names across", {Key::Tab, Key::Tab, Key::Down, Key::Right}, {BoardNavigator::Kind::Name, 14}},
        {"right column ends at 24",
         {Key::Tab, Key::Tab, Key::Up, Key::Right, Key::Up, Key::Down, Key::Down, Key::Down, Key::Down, Key::Down,
          Key::Down, Key::Down, Key::Down, Key::Down, Key::Down, Key::Down, Key::Down, Key::Down, Key::Down},
         {BoardNavigator::Kind::Name, 24}},
        {"left column from 24",
         {Key::Tab, Key::Tab, Key::Right, Key::Down, Key::Down, Key::Down, Key::Down, Key::Down, Key::Down, Key::Down,
          Key::Down, Key::Down, Key::Down, Key::Down, Key::Down, Key::Left},
         {BoardNavigator::Kind::Name, 11}},
        {"buttons side by side", {Key::BackTab, Key::Down, Key::Right}, {BoardNavigator::Kind::Button, 1}},
        {"each group keeps its place",
         {Key::Right, Key::Right, Key::Tab, Key::Tab, Key::Tab},
         {BoardNavigator::Kind::Tile, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        BoardNavigator keys;
        Reply last;
        // Study and tip-shown are both false; only the last reply is kept.
        for (Key key : c.keys) last = keys.Press(key, false, false);
        EXPECT_EQ(last.focus, c.focus);
        EXPECT_EQ(keys.Focused(), c.focus);
        // Every press in these cases is used, none handed back.
        EXPECT_TRUE(last.used);
    }
}

// In study, Tab onto the names and an arrow on them put the tip beside the name; during a game
// both hide it. Tab onto the tiles and on to the buttons hides it in both.
TEST(BoardNavigator, ANameShowsItsTipBesideItBetweenGamesOnly) {
    const struct {
        Key key;
        bool study;
        Tip tip;
    } cases[] = {{Key::Down, true, Tip::BesideName}, {Key::Down, false, Tip::Hide}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.study);
        BoardNavigator keys;
        EXPECT_EQ(keys.Press(Key::Tab, c.study, false).tip, Tip::Hide);  // on the tiles
        EXPECT_EQ(keys.Press(Key::Tab, c.study, false).tip, c.tip);
        EXPECT_EQ(keys.Press(c.key, c.study, true).tip, c.tip);
        EXPECT_EQ(keys.Press(Key::Tab, c.study, true).tip, Tip::Hide);  // on to the buttons
    }
}

// Before any key has focused a control, Activate gives an empty reply. After BackTab to button 0
// and Right to button 1, it clicks button 1.
TEST(BoardNavigator, ActivateClicksTheFocusedControlAndNothingBeforeTheKeyboardIsUsed) {
    BoardNavigator keys;
    EXPECT_EQ(keys.Press(Key::Activate, true, false), (Reply{}));
    keys.Press(Key::BackTab, true, false);
    keys.Press(Key::Right, true, false);
    EXPECT_EQ(keys.Press(Key::Activate, true, false), (Reply{.click = Control{BoardNavigator::Kind::Button, 1}}));
}

// Escape only hides the tip, unless the navigator was made able to leave and no tip shows. Then it
// leaves, reports the key unused, and drops the focus.
TEST(BoardNavigator, EscapeHidesTheTipAndOnAPageLeavesTheBoardWhenNoneShows) {
    const struct {
        bool escapeLeaves, tipShown;
        Reply reply;
        bool stillFocused;
    } cases[] = {{false, true, {.tip = Tip::Hide}, true},
                 {false, false, {.tip = Tip::Hide}, true},
                 {true, true, {.tip = Tip::Hide}, true},
                 {true, false, {.used = false, .leave = true}, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.escapeLeaves << c.tipShown);
        BoardNavigator keys(c.escapeLeaves);
        keys.Press(Key::Tab, true, false);
        keys.Press(Key::Tab, true, false);
        EXPECT_EQ(keys.Press(Key::Escape, true, c.tipShown), c.reply);
        EXPECT_EQ(keys.Focused().has_value(), c.stillFocused);
    }
    // Having left, the next Tab comes back to the tiles.
    BoardNavigator page(true);
    page.Press(Key::BackTab, true, false);
    page.Press(Key::Escape, true, false);
    EXPECT_EQ(page.Press(Key::Tab, true, false).focus, (Control{BoardNavigator::Kind::Tile, 0}));
}

// The answer for province 20 sets both sides. Its own side shows its arms with the name, Rätt!, or
// Rätt: and the name once an answer differs. The given side shows the player's answer: arms 3 for
// a wrong province, the empty tile, or the outline when nothing was chosen, with -1 where no
// province applies.
TEST(BoardStudy, TheTipHoldsTheNamesArmsAndWhatThePlayerGave) {
    BoardStudy study;
    study.SetNames(Catalogue());
    const struct {
        Answer answer;
        std::optional<Side> given;
        Side own;
    } cases[] = {
        {{Kind::None}, std::nullopt, {Side::Picture::Arms, 20, "Småland"}},
        {{Kind::Right}, std::nullopt, {Side::Picture::Arms, 20, "Rätt!"}},
        {{Kind::Wrong, 3},
         Side{Side::Picture::Arms, 3, "Ditt svar: Halland"},
         {Side::Picture::Arms, 20, "Rätt: Småland"}},
        {{Kind::EmptyTile},
         Side{Side::Picture::EmptyTile, -1, "Ditt svar: tom ruta"},
         {Side::Picture::Arms, 20, "Rätt: Småland"}},
        {{Kind::NotChosen},
         Side{Side::Picture::Outline, -1, "Ditt svar: inget"},
         {Side::Picture::Arms, 20, "Rätt: Småland"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.answer.kind));
        study.SetAnswer(20, c.answer);
        EXPECT_EQ(study.For(20), (BoardStudy::Tip{c.given, c.own}));
        EXPECT_EQ(study.Description(20, false), BoardTexts::NameDescription(c.answer, false, study.Names()));
    }
}

// Nothing until Allow(true); then the tip stands 16 right and 16 below the pointer, (100, 50) to
// (116, 66). Indices outside 0 to 24 give none. BesideName moves 8 right at the same y, 380 to
// 388.
TEST(BoardStudy, ThePointersTipShowsBelowRightOfItBetweenGamesOnly) {
    BoardStudy study;
    EXPECT_EQ(study.AtPointer(4, {100, 50}), std::nullopt);
    study.Allow(true);
    EXPECT_EQ(study.AtPointer(4, {100, 50}), (BoardStudy::Point{116, 66}));
    EXPECT_EQ(study.AtPointer(25, {100, 50}), std::nullopt);
    EXPECT_EQ(study.AtPointer(-1, {100, 50}), std::nullopt);
    EXPECT_EQ(BoardStudy::BesideName(380, 43), (BoardStudy::Point{388, 43}));
}

// Lets gtest print a Point as (x, y) in failure messages instead of its raw bytes.
void PrintTo(const BoardStudy::Point& at, std::ostream* out) { *out << "(" << at.x << ", " << at.y << ")"; }

// KeptInside moves the tip back so its right and bottom edges stay in the room, with the left and
// top edges winning. A tip larger than the room therefore starts at the room's corner. For the
// bottom: 500 + 200 = 700 passes the room's bottom at 20 + 600 = 620, so y becomes 420.
TEST(BoardStudy, TheTipIsMovedBackWhereItsRightOrBottomEdgeWouldLeaveTheRoom) {
    const BoardStudy::Area room{0, 20, 800, 600};  // a panel above the room
    const struct {
        BoardStudy::Point at, kept;
        double width = 300, height = 200;
    } cases[] = {{{100, 100}, {100, 100}},  // inside
                 {{700, 100}, {500, 100}},  // right edge at 900: back to 800
                 {{100, 500}, {100, 420}},  // bottom edge at 700: back to 620
                 {{750, 550}, {500, 420}},
                 {{500, 420}, {500, 420}},  // edges on the room's
                 {{-40, 0}, {0, 20}},       // left of the room, above it
                 // Wider and taller than the room: its left and top edges
                 // show, what does not fit is cut on the right and below.
                 {{300, 100}, {0, 20}, 900, 700}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.at.x << "," << c.at.y);
        EXPECT_EQ(BoardStudy::KeptInside(c.at, c.width, c.height, room), c.kept);
    }
}

// A tip 300 x 200 in a phone's window, 640 x 360 from (0, 0), with a
// finger on a name: above the finger, centred on it; else left of it, or
// right of it, beside it; else narrowed to the wider side. Never under the
// finger, and never out of the window.
TEST(BoardStudy, TheFingersTipStandsAboveItOrBesideItNeverUnderIt) {
    const BoardStudy::Area room{0, 0, 640, 360};
    // Worked from the cases. At (320, 300) the tip is centred, x = 320 - 150 = 170, and ends at y
    // 268, 32 above the finger. Beside it the same 32-pixel gap gives x 500 - 32 - 300 = 168 or
    // 200 + 32 = 232. When neither side holds 300, the wider is used, narrowed to 330 - 32 = 298
    // on the left.
    const struct {
        const char* what;
        BoardStudy::Point finger;
        BoardStudy::Area at;
    } cases[] = {
        {"room above", {320, 300}, {170, 68, 300, 200}},
        {"room above, near the right edge: kept inside", {600, 300}, {340, 68, 300, 200}},
        {"no room above: left of it", {500, 100}, {168, 0, 300, 200}},
        {"no room above nor left: right of it", {200, 150}, {232, 50, 300, 200}},
        {"room on neither side: narrowed to the left", {330, 150}, {0, 50, 298, 200}},
        {"room on neither side: narrowed to the right", {310, 150}, {342, 50, 298, 200}},
    };
    BoardStudy study;
    EXPECT_EQ(study.AtFinger(4, {320, 300}, 300, 200, room), std::nullopt);  // while a game runs
    study.Allow(true);
    for (const auto& c : cases) {
        const auto at = study.AtFinger(4, c.finger, 300, 200, room);
        ASSERT_TRUE(at) << c.what;
        EXPECT_EQ(std::tuple(at->x, at->y, at->width, at->height), std::tuple(c.at.x, c.at.y, c.at.width, c.at.height))
            << c.what;
        // What the finger covers: a fingertip's breadth around it, and all below.
        const double reach = BoardLayout::TipFromFinger;
        EXPECT_FALSE(at->x < c.finger.x + reach && at->x + at->width > c.finger.x - reach &&
                     at->y + at->height > c.finger.y - reach)
            << c.what;
        EXPECT_TRUE(at->x >= 0 && at->y >= 0 && at->x + at->width <= 640 && at->y + at->height <= 360) << c.what;
    }
    EXPECT_EQ(study.AtFinger(25, {320, 300}, 300, 200, room), std::nullopt);
}

// Each anchor places its tip by its own rule, in the host's pixels, inside
// the room; a finger's tip as TheFingersTip... above says.
TEST(BoardStudy, ATipIsPlacedByItsAnchorInsideTheRoom) {
    using Anchor = BoardStudy::Anchor;
    const BoardStudy::Area room{0, 0, 640, 360};
    const struct {
        Anchor anchor;
        BoardStudy::Point at;
        BoardStudy::Area placed;
    } cases[] = {
        {Anchor::Pointer, {100, 50}, {116, 66, 300, 200}},    // below and right of the pointer
        {Anchor::Pointer, {500, 300}, {340, 160, 300, 200}},  // moved back into the room
        {Anchor::Name, {380, 43}, {340, 43, 300, 200}},       // right of the name, kept inside
        {Anchor::Name, {200, 43}, {208, 43, 300, 200}},
        {Anchor::Finger, {320, 300}, {170, 68, 300, 200}},  // above the finger
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.anchor) << " " << c.at.x << "," << c.at.y);
        const BoardStudy::Area at = BoardStudy::Placed(c.anchor, c.at, 300, 200, room);
        EXPECT_EQ(std::tuple(at.x, at.y, at.width, at.height),
                  std::tuple(c.placed.x, c.placed.y, c.placed.width, c.placed.height));
    }
}

// The guard as a player meets it: shown at 1000 ms, with the half second of
// the board's timing. Each step is what the host hands it, and whether the
// dialog gets it.
TEST(DialogGuard, TypingIsTypingAndOnlyAnswersWaitForTheGuard) {
    using Role = DialogGuard::Role;
    const int Space = 32, Enter = 13, A = 65;
    const struct {
        const char* what;
        DialogGuard::Key key;
        double at;
        bool taken;
    } steps[] = {
        {"a letter at once", {A, Role::Types}, 1010, true},
        {"a space in the field at once", {Space, Role::Types}, 1020, true},
        {"its repeat, held since it went down here", {Space, Role::Types, true}, 1300, true},
        {"Enter too soon", {Enter, Role::Answers}, 1400, false},
        {"the repeat of that Enter, after the guard", {Enter, Role::Answers, true}, 1600, false},
        {"a space on a button too soon", {Space + 1, Role::Answers}, 1450, false},
        {"Enter after the guard", {Enter + 1, Role::Answers}, 1500, true},
    };
    // Shown at 1000 ms, answers are refused up to 1450 and taken at 1500, while typing is taken at
    // once. All steps share one guard, so each step sees what the ones before it left. Space + 1
    // and Enter + 1 are codes other than those already pressed.
    DialogGuard guard(1000);
    for (const auto& step : steps) EXPECT_EQ(guard.TakesKeyDown(step.key, step.at), step.taken) << step.what;
}

TEST(DialogGuard, AKeyHeldFromBeforeTheDialogTypesNothingAndAnswersNothing) {
    using Role = DialogGuard::Role;
    const int Space = 32, Enter = 13;
    // The fourth field of a key is its time. What KeyUp records here is what the following
    // TakesKeyDown calls are judged by.
    DialogGuard guard(1000);
    // Marked repeats, in the field and long after the guard.
    EXPECT_FALSE(guard.TakesKeyDown({Space, Role::Types, true}, 1100));
    EXPECT_FALSE(guard.TakesKeyDown({Space, Role::Types, true}, 9000));
    EXPECT_FALSE(guard.TakesKeyDown({Enter, Role::Answers, true}, 9000));
    // A repeat sent as a release and a press at one time, unmarked.
    guard.KeyUp({Enter, Role::Answers, false, 7000});
    EXPECT_FALSE(guard.TakesKeyDown({Enter, Role::Answers, false, 7000}, 9000));
    // Let go at last and pressed anew: the player's own Enter.
    guard.KeyUp({Enter, Role::Answers, false, 9100});
    EXPECT_TRUE(guard.TakesKeyDown({Enter, Role::Answers, false, 9300}, 9300));
    guard.KeyUp({Space, Role::Types, false, 9400});
    EXPECT_TRUE(guard.TakesKeyDown({Space, Role::Types, false, 9500}, 9500));
}

// A release is taken only after an accepted press. A press before 1500 is refused, and so is its
// release; after an accepted press, one release is taken.
TEST(DialogGuard, APressTooSoonIsDroppedAndSoIsTheClickItWouldEndIn) {
    DialogGuard guard(1000);
    EXPECT_FALSE(guard.TakesRelease());  // a press from before the dialog, let go on it
    EXPECT_FALSE(guard.TakesPress(1200));
    EXPECT_FALSE(guard.TakesRelease());
    EXPECT_TRUE(guard.TakesPress(1500));
    EXPECT_TRUE(guard.TakesRelease());
    EXPECT_FALSE(guard.TakesRelease());  // one click a press
}

// The table the web page's first script is held to as well.
TEST(BoardFit, TheBoardTakesTheRoomOrWholeDevicePixelsWhereTheyKeepFourFifths) {
    // BOARD_FIT_CASES names the table file. Each line that is not blank and not begun by # holds
    // width, height, ratio and the expected scale, checked within 0.0005.
    std::ifstream cases(BOARD_FIT_CASES);
    ASSERT_TRUE(cases) << BOARD_FIT_CASES;
    int read = 0;
    for (std::string line; std::getline(cases, line);) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        double width, height, ratio, scale;
        fields >> width >> height >> ratio >> scale;
        SCOPED_TRACE(line);
        EXPECT_NEAR(BoardFit::Scale(width, height, ratio), scale, 0.0005);
        ++read;
    }
    // A table of only comments would check nothing, so at least one line must be read.
    EXPECT_GT(read, 0);
}

// OpeningScale prefers a scale that makes a board pixel a whole number of device pixels: at ratio
// 2, 2.5 gives 5. Where whole device pixels would shrink the board, it keeps the design's size:
// 700 x 500 at 1.5 stays 1. When even that does not fit, it goes smaller, 0.88 for 624 x 352 at 2.
TEST(BoardFit, AWindowOpensAtWholeDevicePixelsWhereTheBoardMayGrow) {
    // clang-format off
    const struct { double width, height, ratio, scale; const char* what; } cases[] = {
        {1904, 1032, 1, 2, "1920 x 1080: twice, though 2.4 would fit"},
        {1904, 1032, 2, 2.5, "the same at ratio 2: five device pixels a pixel"},
        {1264, 976, 1, 2, "1280 x 1024"},
        {1000, 700, 1.5, 1.3333, "two device pixels a pixel at ratio 1.5"},
        {700, 500, 1.5, 1, "one device pixel a pixel would shrink it: the design's size"},
        {624, 352, 2, 0.88, "1280 x 800 x 2: smaller, as it must"},
        {410, 272, 1.5, 0.68, "640 x 480 x 1.5"},
        {568, 400, 1, 1, "just the board"}};
    // clang-format on
    for (const auto& [width, height, ratio, scale, what] : cases) {
        SCOPED_TRACE(what);
        EXPECT_NEAR(BoardFit::OpeningScale(width, height, ratio), scale, 0.0005);
    }
}

// Scale times ratio is device pixels per board pixel. 1 x 1, 1.5 x 2 = 3 and 2/3 x 3 = 2 are
// whole, so not smoothed; 0.75 x 3 = 2.25 and 2.62 x 1 are smoothed.
TEST(BoardFit, OnlyABoardPixelOfAWholeNumberOfDevicePixelsIsNotSmoothed) {
    EXPECT_FALSE(BoardFit::Smoothed(1, 1));
    EXPECT_FALSE(BoardFit::Smoothed(1.5, 2));
    EXPECT_FALSE(BoardFit::Smoothed(2.0 / 3, 3));
    EXPECT_TRUE(BoardFit::Smoothed(0.75, 3));
    EXPECT_TRUE(BoardFit::Smoothed(2.62, 1));
}
