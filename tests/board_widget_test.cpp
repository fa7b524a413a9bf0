// SPDX-FileCopyrightText: 2026 The Landskap developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "board_fixture.h"

#include <QAccessible>
#include <QApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QScreen>
#include <QTimer>

#include <cmath>

namespace {

using Board = BoardFixture;

// At the design size of 568 by 400 every control must stand at its table rectangle. Tiles step 40
// across and 60 down, so Shower(7), in row 1 and column 2, lands at (4 + 2·40, 4 + 60) = (84, 64).
// Names step 20 down in two columns, so Etikett(12) lands at y 3 + 12·20 = 243, and each lamp sits
// 7 right and 4 down inside its name label.
TEST_F(Board, ControlsStandWhereTheDesignPutsThem) {
    EXPECT_EQ(board.size(), QSize(568, 400));
    EXPECT_EQ(board.windowTitle(), "Finn 25 landskap på kortaste tid");
    // clang-format off
    const struct { const char* name; QRect rect; } controls[] = {
        {"Target", {0, 0, 570, 400}},         {"Shower(0)", {4, 4, 32, 32}},
        {"Shower(24)", {164, 244, 32, 32}},   {"Shower(7)", {84, 64, 32, 32}},
        {"Etikett(0)", {220, 3, 160, 18}},    {"Etikett(12)", {220, 243, 160, 18}},
        {"Etikett(13)", {390, 3, 160, 18}},   {"Etikett(24)", {390, 223, 160, 18}},
        {"Lamp(0)", {227, 7, 10, 10}},        {"Lamp(12)", {227, 247, 10, 10}},
        {"Lamp(13)", {397, 7, 10, 10}},       {"Lamp(24)", {397, 227, 10, 10}},
        {"Start", {390, 244, 49, 25}},        {"ExitMe", {501, 244, 49, 25}},
        {"TimeShow", {4, 320, 49, 17}},       {"Info", {122, 320, 25, 17}},
        {"Pointlbl", {4, 344, 41, 17}},
    };
    // clang-format on
    for (const auto& c : controls) {
        // The trace names the control in a failure, which otherwise would report only the two
        // rectangles.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Control(QString::fromUtf8(c.name))->geometry(), c.rect);
    }
    // clang-format off
    const struct { const char* name; QPoint at; const char* text; QColor colour; } labels[] = {
        {"TimeShowlbl", {4, 304}, "Tidvisning", {}},     {"TimeShow", {4, 320}, "00:00:00", Qt::yellow},
        {"Finish", {66, 320}, "00:00:00", Qt::yellow},  {"Infolbl", {122, 304}, "Info", {}},
        {"Info", {122, 320}, "0", Qt::yellow},          {"Pointlbl", {4, 344}, "Poäng", {}},
        {"Poäng", {4, 368}, "0", Qt::yellow},           {"Rättlbl", {64, 344}, "Antal rätt", Qt::black},
        {"Rätt", {64, 368}, "0", Qt::yellow},           {"Finishlbl", {64, 304}, "Sluttid", {}},
    };
    // clang-format on
    for (const auto& l : labels) {
        SCOPED_TRACE(l.name);
        // The lookup is by CaptionLabel, so a control of another type with the same name fails the
        // assert.
        auto* label = board.findChild<CaptionLabel*>(QString::fromUtf8(l.name));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->pos(), l.at);
        EXPECT_EQ(label->Text(), QString::fromUtf8(l.text));
        // No auto-filled background means the label paints only its ink over whatever lies behind
        // it.
        EXPECT_FALSE(label->autoFillBackground());
        // A default QColor is invalid, so the entries given {} skip the colour check.
        if (l.colour.isValid()) {
            EXPECT_EQ(label->palette().color(QPalette::WindowText), l.colour);
        }
    }
    EXPECT_TRUE(Control("Finishlbl")->isHidden());
    const auto* timer = board.findChild<QTimer*>("Tidtagare");
    ASSERT_NE(timer, nullptr);
    // Each Tidtagare_Timer call counts one second, as the whole-game test below shows with 42
    // calls for 00:42, so the timer must fire each 1000 ms.
    EXPECT_EQ(timer->interval(), 1000);
    EXPECT_EQ(timer->timerType(), Qt::PreciseTimer);
}

// Twice the design's size: every control twice as far and twice as large,
// and the pictures made for that size, whole pixel on whole pixel. The pixel
// art and the captions are the design's, each pixel doubled.
TEST_F(Board, AtTwiceTheSizeEveryControlAndPictureIsTwiceAsLargeAndSharp) {
    // A second widget and game on the same host stay at the design size and give the picture to
    // compare against.
    BoardWidget design;
    Landskap second(host, design, &host);
    design.Attach(second);
    second.Form_Load();
    design.UsePictures(BuildPictureSet(second.GetProvinceNames(), 1.0));
    board.resize(1136, 800);
    // FitBoard derives the ratio from the new size: 1136 / 568 = 2 and 800 / 400 = 2.
    board.FitBoard();
    EXPECT_EQ(board.PictureRatio(), 2);
    for (const char* name : {"Target", "Shower(7)", "Etikett(13)", "Lamp(24)", "Start", "TimeShow", "Poäng"}) {
        const QRect at = design.findChild<QWidget*>(QString::fromUtf8(name))->geometry();
        EXPECT_EQ(Control(QString::fromUtf8(name))->geometry(), QRect(at.topLeft() * 2, at.size() * 2)) << name;
    }
    // The names and the panel with the captions below: no tile, no button.
    const QImage doubled = design.grab().toImage().scaled(1136, 800, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    // The first area starts at x 218, right of the last tile column (164 + 32 = 196), and ends
    // above Start at y 244. The second starts at y 276, below the buttons' foot at 269.
    for (const QRect area : {QRect(218, 0, 350, 243), QRect(0, 276, 568, 124)}) {
        // An area in doubled coordinates: (218, 0, 350, 243) becomes (436, 0, 700, 486).
        const QRect twice(area.topLeft() * 2, area.size() * 2);
        // Both sides are converted to RGB32, so a difference in format alone cannot fail the
        // compare.
        EXPECT_EQ(board.grab(twice).toImage().convertToFormat(QImage::Format_RGB32),
                  doubled.copy(twice).convertToFormat(QImage::Format_RGB32));
    }
    StartInOrder();
    // The arms built at ratio 2 must match what Shower(7) shows, pixel for pixel.
    const QImage arms = BuildArmsPictures(2.0)[7];
    EXPECT_EQ(Control("Shower(7)")->grab().toImage().convertToFormat(QImage::Format_RGB32),
              arms.convertToFormat(QImage::Format_RGB32));
}

// At a size the build prerendered no arms for, they are drawn for that size,
// at the latest by the Start that deals them.
TEST_F(Board, AtAnotherSizeTheArmsAreDrawnForIt) {
    // Pictures only for ratio 1.0, then 852 / 568 = 1.5 and 600 / 400 = 1.5.
    board.UsePictures(BuildBoardPictures(game.GetProvinceNames(), 1.0));  // as the window opens
    board.resize(852, 600);
    board.FitBoard();
    EXPECT_EQ(board.PictureRatio(), 1.5);
    // The tile must equal arms built at 1.5, not the 1.0 set scaled up.
    StartInOrder();
    EXPECT_EQ(Control("Shower(7)")->grab().toImage().convertToFormat(QImage::Format_RGB32),
              BuildArmsPictures(1.5)[7].convertToFormat(QImage::Format_RGB32));
}

// Maximised, the board grows as far as the window lets it and stands in its
// middle, not in its top left corner.
TEST_F(Board, MaximisedTheBoardGrowsIntoTheMiddleOfTheWindow) {
    board.showMaximized();
    // Maximising takes effect only once the window is exposed, so the sizes are read after that.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&board));
    const QSize screen = board.screen()->availableGeometry().size();
    EXPECT_GT(board.width(), screen.width() * 9 / 10);
    EXPECT_GT(board.height(), screen.height() * 9 / 10);
    const double scale = board.PictureRatio();
    EXPECT_GT(scale, 1);
    const QPoint corner = Control("Target")->pos();
    // The free margins on the far sides. A 1920-wide window at scale 3 leaves 1920 − 1704 = 216,
    // so the corner should stand at x 108 with 108 on the right.
    const double right = board.width() - corner.x() - 568 * scale, below = board.height() - corner.y() - 400 * scale;
    // One pixel of slack lets an odd margin split unevenly.
    EXPECT_LE(std::abs(corner.x() - right), 1);
    EXPECT_LE(std::abs(corner.y() - below), 1);
    // One margin near zero shows the board fills one direction, so no larger scale would fit.
    EXPECT_TRUE(right < 1 || below < 1) << "as large as fits";
}

// The deal a class plays, in a row below the board: the window grows by
// the row, and the board keeps every pixel.
TEST_F(Board, TheDealShowsInARowBelowTheBoardWhichKeepsEveryPixel) {
    // The board is grabbed before the note so its 568 by 400 area can be compared exactly
    // afterwards.
    const QImage before = board.grab().toImage();
    board.ShowDealNote("giv 7");
    // The row adds 20: 400 + 20 = 420.
    EXPECT_EQ(board.size(), QSize(568, 420));
    EXPECT_EQ(board.grab(QRect(0, 0, 568, 400)).toImage(), before);
    auto* deal = board.findChild<CaptionLabel*>("Giv");
    ASSERT_NE(deal, nullptr);
    EXPECT_EQ(deal->Text(), "giv 7");
    EXPECT_EQ(deal->pos(), QPoint(4, 404));
    EXPECT_EQ(deal->height(), 13);
    // The window is never shown here, so visibility is asked relative to the board.
    EXPECT_TRUE(deal->isVisibleTo(&board));
}

TEST_F(Board, TileThenNameClickLightsTheLampAndCounts) {
    StartInOrder();
    Click("Shower(6)");
    // The point (100, 9) lies inside the 160 by 18 label, right of its lamp.
    QTest::mouseClick(Control("Etikett(6)"), Qt::LeftButton, {}, QPoint(100, 9));
    EXPECT_TRUE(game.GetCorrect()[6]);
    EXPECT_EQ(Text("Info"), "1");
    const QImage lamp = Control("Lamp(6)")->grab().toImage();
    // Pixel (8, 7) lies inside the 10 by 10 lamp.
    EXPECT_EQ(lamp.pixelColor(8, 7), QColor(87, 255, 87));  // green only
}

TEST_F(Board, ClickOnALampReachesItsNameLabel) {
    StartInOrder();
    Click("Shower(2)");
    // The label's own coordinates for the middle of its lamp: offset (7, 4) plus half of 10. The
    // click must reach the label through the lamp.
    QTest::mouseClick(Control("Etikett(2)"), Qt::LeftButton, {}, QPoint(7 + 5, 4 + 5));
    EXPECT_TRUE(game.GetCorrect()[2]);
}

TEST_F(Board, TileShowsItsArmsUntilPickedThenTheFieldColour) {
    StartInOrder();
    const QImage dealt = Control("Shower(0)")->grab().toImage();
    // The corner pixel is taken from the dealt arms picture; after the pick the tile's middle
    // shows the field colour.
    EXPECT_EQ(dealt.pixelColor(0, 0), QColor(252, 252, 252));
    Click("Shower(0)");
    const QImage empty = Control("Shower(0)")->grab().toImage();
    EXPECT_EQ(empty.pixelColor(16, 16), QColor(0, 170, 170));
}

TEST_F(Board, WholeGameByClicksReachesThePromptAndWritesTheFile) {
    host.typedNames = {"Klickare"};
    StartInOrder();
    // Forty-two ticks before play make the finish time 00:42.
    for (int s = 0; s < 42; ++s) game.Tidtagare_Timer();
    for (int i = 0; i < 25; ++i) {
        Click(QString("Shower(%1)").arg(i));
        // Tile i is paired with name 24 − i, so all 25 attempts are made and the game ends with
        // one prompt.
        Click(QString("Etikett(%1)").arg(24 - i));
    }
    EXPECT_EQ(host.prompts.size(), 1u);
    EXPECT_EQ(Text("Finish"), "00:42");
    EXPECT_EQ(Text("Rätt"), "1");  // tile 12 on Etikett(12)
    EXPECT_FALSE(host.timerOn);
    // The 30 characters are "01", the time, the date, the name and CRLF: 2 + 1 + 5 + 1 + 10 + 1 +
    // 8 + 2 = 30.
    EXPECT_EQ(host.files["C:\\Spel\\Record.dat"].substr(0, 30), "01 00:42 2003-01-15 Klickare\r\n");
}

TEST_F(Board, StartRunsTheClockAndAvslutaEnds) {
    StartInOrder();
    EXPECT_TRUE(host.timerOn);
    Click("ExitMe");
    EXPECT_TRUE(host.ended);
}

TEST_F(Board, WholeGameByKeysAloneReachesThePrompt) {
    host.typedNames = {"Tangent"};
    // Keys go to the board itself, so its own key handling does all the routing.
    const auto key = [this](Qt::Key k) { QTest::keyClick(&board, k); };
    EXPECT_TRUE(Control("FocusFrame")->isHidden());  // a mouse player never sees it
    host.DealInCatalogueOrder();
    key(Qt::Key_Backtab);  // from nowhere back to the buttons, on Start
    key(Qt::Key_Return);
    EXPECT_TRUE(host.timerOn);
    for (int i = 0; i < 25; ++i) {
        key(Qt::Key_Tab);  // buttons -> tiles, or names -> buttons -> tiles below
        // The tiles keep the last tile the keyboard was on. After tile 4, Down reaches tile 9 and
        // four Lefts bring it back to tile 5, the start of the next row.
        if (i > 0 && i % 5 == 0) {
            key(Qt::Key_Down);
            for (int c = 0; c < 4; ++c) key(Qt::Key_Left);
        } else if (i > 0) {
            key(Qt::Key_Right);
        }
        // The focus frame is 3 pixels wider than the tile on each side.
        EXPECT_EQ(Control("FocusFrame")->geometry(),
                  Control(QString("Shower(%1)").arg(i))->geometry().adjusted(-3, -3, 3, 3));
        key(Qt::Key_Space);
        key(Qt::Key_Tab);
        // The names also keep their place, so Down steps from name i − 1 to name i. After name 12,
        // the foot of the first column, Right crosses over and 11 Ups end on name 13.
        if (i == 13) {
            key(Qt::Key_Right);  // across to the other column, then up to its top
            for (int r = 0; r < 11; ++r) key(Qt::Key_Up);
        } else if (i > 0) {
            key(Qt::Key_Down);
        }
        // Enter activates a name just as Space activated the tile.
        key(Qt::Key_Enter);
        key(Qt::Key_Tab);
    }
    EXPECT_EQ(host.prompts.size(), 1u);
    EXPECT_EQ(Text("Rätt"), "25");
    // The 29 characters are 2 + 1 + 5 + 1 + 10 + 1 + 7 + 2.
    EXPECT_EQ(host.files["C:\\Spel\\Record.dat"].substr(0, 29), "25 00:00 2003-01-15 Tangent\r\n");
}

TEST_F(Board, ArmsTooltipShowsOnNamesOnlyBetweenGames) {
    const auto tip = [this](int k) -> QString {
        QWidget* label = Control(QString("Etikett(%1)").arg(k));
        // A Leave before each help event makes every call a fresh hover on the label.
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(label, &leave);
        QHelpEvent help(QEvent::ToolTip, QPoint(60, 9), label->mapToGlobal(QPoint(60, 9)));
        QApplication::sendEvent(label, &help);
        auto* shown = board.findChild<QWidget*>("ArmsTip");
        // No tip widget, or a hidden one, reads as an empty string.
        if (!shown || !shown->isVisible()) return {};
        QStringList texts;
        for (auto* l : shown->findChildren<QLabel*>()) {
            if (!l->isVisibleTo(shown)) continue;
            // A picture label is reported by its device-independent size and a text label by its
            // text, joined by spaces, as in "128x128 Dalsland".
            texts << (l->pixmap().isNull() ? l->text()
                                           : QString("%1x%2")
                                                 .arg(l->pixmap().deviceIndependentSize().width())
                                                 .arg(l->pixmap().deviceIndependentSize().height()));
        }
        return texts.join(' ');
    };
    EXPECT_EQ(tip(3), "128x128 Dalsland");
    StartInOrder();
    // During a game the same hover shows nothing.
    EXPECT_EQ(tip(3), "");
    for (int i = 0; i < 25; ++i) {
        Click(QString("Shower(%1)").arg(i));
        Click(QString("Etikett(%1)").arg(i));
    }
    EXPECT_EQ(tip(24), "128x128 Rätt!");  // after a game it tells the answer
}

TEST_F(Board, ScreenReadersHearSwedishNamesButNeverATilesProvince) {
    // The accessible texts are only set once the window has been shown.
    board.show();  // the texts are given as the window opens
    StartInOrder();
    const auto spoken = [this](const QString& control, QAccessible::Text text = QAccessible::Name) {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(Control(control));
        return accessible ? accessible->text(text) : QString("(none)");
    };
    for (int i = 0; i < 25; ++i) {
        SCOPED_TRACE(i);
        const QString tile = QString("Shower(%1)").arg(i);
        // A tile is heard only as "Ruta" with its number counted from 1, and its description is
        // empty.
        EXPECT_EQ(spoken(tile), QString("Ruta %1").arg(i + 1));
        EXPECT_EQ(spoken(tile, QAccessible::Description), "");
        EXPECT_EQ(spoken(QString("Etikett(%1)").arg(i)), QString::fromStdString(game.GetProvinceNames()[i]));
    }
    // clang-format off
    const struct { const char* control; const char* name; } named[] = {
        {"Start", "Start"},  {"ExitMe", "Avsluta"}, {"TimeShow", "Tid: 00:00"}, {"Finish", "Sluttid: 00:00"},
        {"Info", "Antal försök: 0"}, {"Poäng", "Poäng: 0"}, {"Rätt", "Antal rätt: 0"}};
    // clang-format on
    for (const auto& n : named) EXPECT_EQ(spoken(QString::fromUtf8(n.control)), QString::fromUtf8(n.name));
    const auto role = [this](const char* control) {
        return QAccessible::queryAccessibleInterface(Control(QString::fromUtf8(control)))->role();
    };
    // Value labels are static text and the buttons are buttons.
    EXPECT_EQ(role("Poäng"), QAccessible::StaticText);
    EXPECT_EQ(role("Start"), QAccessible::Button);
    Click("Shower(4)");
    // After a tile and name pair, the name's description reports its lamp.
    Click("Etikett(9)");
    EXPECT_EQ(spoken("Etikett(9)", QAccessible::Description), "Grön lampa");
}

}  // namespace
