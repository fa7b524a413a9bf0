// SPDX-FileCopyrightText: 2026 The Landskap developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "arms.h"
#include "board_fixture.h"

#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QHelpEvent>
#include <QLabel>

namespace {

// Dealt in order, tile k holds province k. Halland (6) and Småland (15) are
// swapped; Bohuslän (1) gets tile 0 again, empty by then; Dalarna (2) is
// right, then wrong; Dalsland (3) is never chosen. The rest are right.
std::vector<std::pair<int, int>> PairsWithMistakes() {
    std::vector<std::pair<int, int>> pairs = {{6, 15}, {15, 6}, {0, 0}, {0, 1}, {2, 2}, {3, 2}};
    for (int i = 4; i < 25; ++i)
        if (i != 6 && i != 15) pairs.push_back({i, i});
    return pairs;
}

// A province's arms as the study tooltip should show them, 128 x 128.
QImage Arms128(int province) {
    QFile svg(ArmsResources().value(province));
    EXPECT_TRUE(svg.open(QIODevice::ReadOnly));
    return RenderArms(svg.readAll(), 1.0, 128).convertToFormat(QImage::Format_RGB32);
}

// What the study tooltip shows: the player's answer (left, absent before a
// game and on a right name) and the name's own arms.
struct Tip {
    bool shown = false;
    QImage givenArms, arms;
    QString givenCaption, caption;
    QRect geometry;
};

// The real window after a game played by clicks with known mistakes.
struct Study : BoardFixture {
    QWidget* Label(int k) const { return Control(QString("Etikett(%1)").arg(k)); }
    void Play(std::size_t pairings) {
        StartInOrder();
        const auto pairs = PairsWithMistakes();
        for (std::size_t p = 0; p < pairings; ++p) {
            Click(QString("Shower(%1)").arg(pairs[p].first));
            Click(QString("Etikett(%1)").arg(pairs[p].second));
        }
    }
    // The pointer comes to rest on name k.
    Tip Hover(int k) {
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(Label(k), &leave);
        QHelpEvent help(QEvent::ToolTip, QPoint(60, 9), Label(k)->mapToGlobal(QPoint(60, 9)));
        QApplication::sendEvent(Label(k), &help);
        return ReadTip();
    }
    Tip ReadTip() const {
        Tip tip;
        auto* shown = board.findChild<QWidget*>("ArmsTip");
        if (!shown || !shown->isVisible()) return tip;
        const auto label = [shown](const char* name) {
            auto* l = shown->findChild<QLabel*>(name);
            return l && l->isVisibleTo(shown) ? l : nullptr;
        };
        const auto picture = [&](const char* name) {
            QLabel* l = label(name);
            return l ? l->pixmap().toImage().convertToFormat(QImage::Format_RGB32) : QImage();
        };
        const auto text = [&](const char* name) { return label(name) ? label(name)->text() : QString(); };
        tip = {
            true, picture("GivenArms"), picture("Arms"), text("GivenCaption"), text("Caption"), shown->frameGeometry()};
        return tip;
    }
    void Key(Qt::Key k) { QTest::keyClick(&board, k); }
};

TEST_F(Study, AfterAGameAWrongNameShowsTheAnswerBesideTheRightOne) {
    const Tip before = Hover(15);
    EXPECT_EQ(before.arms, Arms128(15));
    EXPECT_EQ(before.caption, "Småland");
    EXPECT_TRUE(before.givenArms.isNull());
    Play(24);
    EXPECT_FALSE(Hover(15).shown);  // nothing during a game

    Click("Shower(24)");
    Click("Etikett(24)");
    const Tip wrong = Hover(15);
    EXPECT_EQ(wrong.givenArms, Arms128(6));
    EXPECT_EQ(wrong.givenCaption, "Ditt svar: Halland");
    EXPECT_EQ(wrong.arms, Arms128(15));
    EXPECT_EQ(wrong.caption, "Rätt: Småland");
    EXPECT_GE(wrong.geometry.width(), 2 * 128);

    const Tip right = Hover(2);  // right once, then given Dalsland: stays right
    EXPECT_TRUE(right.givenArms.isNull());
    EXPECT_EQ(right.arms, Arms128(2));
    EXPECT_EQ(right.caption, "Rätt!");
    EXPECT_LT(right.geometry.width(), 2 * 128);

    const Tip emptyTile = Hover(1);
    EXPECT_EQ(emptyTile.givenArms.size(), QSize(128, 128));
    EXPECT_EQ(emptyTile.givenArms.pixelColor(64, 64), QColor(0, 170, 170));  // the colour of a picked tile
    EXPECT_EQ(emptyTile.givenCaption, "Ditt svar: tom ruta");
    EXPECT_EQ(emptyTile.arms, Arms128(1));
    const Tip notChosen = Hover(3);
    EXPECT_EQ(notChosen.givenCaption, "Ditt svar: inget");
    EXPECT_EQ(notChosen.caption, "Rätt: Dalsland");

    StartInOrder();
    EXPECT_FALSE(ReadTip().shown);
    EXPECT_FALSE(Hover(15).shown);
}

// Tab reaches the names at the first one; the tip stands right of the name
// the frame is on.
TEST_F(Study, BetweenGamesTheKeyboardShowsTheTipBesideItsName) {
    Play(25);
    Key(Qt::Key_Tab);
    EXPECT_FALSE(ReadTip().shown);  // on the tiles
    Key(Qt::Key_Tab);
    Tip tip = ReadTip();
    EXPECT_EQ(tip.caption, "Rätt!");
    EXPECT_EQ(tip.geometry.topLeft(), Label(0)->mapToGlobal(QPoint(160 + 8, 0)));
    Key(Qt::Key_Down);
    tip = ReadTip();
    EXPECT_EQ(tip.givenCaption, "Ditt svar: tom ruta");
    EXPECT_EQ(tip.arms, Arms128(1));
    EXPECT_EQ(tip.geometry.topLeft(), Label(1)->mapToGlobal(QPoint(160 + 8, 0)));
    Key(Qt::Key_Escape);
    EXPECT_FALSE(ReadTip().shown);
    Key(Qt::Key_Right);  // across to Skåne, and down to Småland
    Key(Qt::Key_Down);
    tip = ReadTip();
    EXPECT_EQ(tip.givenArms, Arms128(6));
    EXPECT_EQ(tip.givenCaption, "Ditt svar: Halland");
    EXPECT_EQ(tip.caption, "Rätt: Småland");
    Key(Qt::Key_Tab);
    EXPECT_FALSE(ReadTip().shown);  // on the buttons
    Key(Qt::Key_Backtab);
    EXPECT_EQ(ReadTip().caption, "Rätt: Småland");

    StartInOrder();
    EXPECT_FALSE(ReadTip().shown);
    Key(Qt::Key_Up);
    EXPECT_FALSE(ReadTip().shown);  // a game runs
}

TEST_F(Study, ScreenReadersHearTheAnswerBetweenGamesOnly) {
    board.show();  // the texts are given as the window opens
    const auto description = [this](int k) {
        return QAccessible::queryAccessibleInterface(Label(k))->text(QAccessible::Description);
    };
    Play(24);
    EXPECT_EQ(description(15), "Grön lampa");
    Click("Shower(24)");
    Click("Etikett(24)");
    // clang-format off
    const struct { int name; const char* text; } told[] = {
        {15, "Ditt svar: Halland"}, {6, "Ditt svar: Småland"}, {1, "Ditt svar: tom ruta"},
        {3, "Ditt svar: inget"},    {2, "Rätt!"},              {24, "Rätt!"}};
    // clang-format on
    for (const auto& t : told) EXPECT_EQ(description(t.name), QString::fromUtf8(t.text)) << t.name;
    StartInOrder();
    for (int k = 0; k < 25; ++k) EXPECT_EQ(description(k), "") << k;
}

}  // namespace
