// SPDX-FileCopyrightText: 2026 The Landskap developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "board_fixture.h"

#include <QApplication>

#include <map>

namespace {

// Counts the paint events each widget of a window receives, by object name.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget& window) {
        window.installEventFilter(this);
        for (QWidget* w : window.findChildren<QWidget*>()) w->installEventFilter(this);
    }
    std::map<std::string, int> painted;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            const QString name = watched->objectName();
            ++painted[name.isEmpty() ? watched->metaObject()->className() : name.toStdString()];
        }
        return false;
    }
};

// The real window, opened as the game opens it (its arms not rendered yet)
// on the offscreen platform, with a game running.
struct Running : BoardFixture {
    void SetUp() override {
        Open(BuildBoardPictures);
        board.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&board));
        host.DealInCatalogueOrder();
        game.Start_Click();
        Settle();
    }
    // Delivers the repaints that are due.
    static void Settle() {
        for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    }
};

// The first Start renders the arms the window opened without, and deals
// them drawn: tile k shows province k's arms, 32 x 32, as the whole set has them.
TEST_F(Running, FirstStartDealsTheArmsDrawn) {
    const std::array<QImage, 25> arms = BuildArmsPictures(1.0);
    for (int k : {0, 7, 24}) {
        SCOPED_TRACE(k);
        QWidget* tile = board.findChild<QWidget*>(QString("Shower(%1)").arg(k));
        EXPECT_EQ(tile->grab().toImage().convertToFormat(QImage::Format_RGB32),
                  arms[k].convertToFormat(QImage::Format_RGB32));
    }
}

// The clock ticks for as long as a game runs: each tick must cost one small
// label, not the picture under it nor the board.
// So it must at any size the window gives the board: twice the design,
// and a size where a board pixel is no whole number of screen pixels.
TEST_F(Running, EachClockTickRepaintsTimeShowAndNothingElse) {
    for (const QSize size : {QSize(568, 400), QSize(1136, 800), QSize(1000, 700)}) {
        board.resize(size);
        Settle();
        for (int tick = 1; tick <= 3; ++tick) {
            SCOPED_TRACE(testing::Message() << size.width() << " wide, tick " << tick);
            PaintCounter counter(board);
            game.Tidtagare_Timer();
            Settle();
            EXPECT_EQ(counter.painted, (std::map<std::string, int>{{"TimeShow", 1}}));
        }
    }
    EXPECT_EQ(board.findChild<CaptionLabel*>("TimeShow")->Text(), "00:09");
}

// TimeShow paints the piece of the background under it itself. Without that
// it is a plain transparent label over the picture, and it must look the same,
// at the design's size and at twice that. (Where a board pixel is no whole
// number of screen pixels, the smoothing differs by a shade here and there
// with what else is painted at once.)
TEST_F(Running, TimeShowLooksAsATransparentLabelWould) {
    game.Tidtagare_Timer();
    QWidget* time = board.findChild<QWidget*>("TimeShow");
    const QObjectList helpers = time->children();
    for (const QSize size : {QSize(568, 400), QSize(1136, 800)}) {
        SCOPED_TRACE(size.width());
        board.resize(size);
        Settle();
        const QImage shown = board.grab().toImage();
        for (QObject* helper : helpers) time->removeEventFilter(helper);
        time->setAttribute(Qt::WA_OpaquePaintEvent, false);
        EXPECT_EQ(board.grab().toImage(), shown);
        for (QObject* helper : helpers) time->installEventFilter(helper);
        time->setAttribute(Qt::WA_OpaquePaintEvent, true);
    }
}

}  // namespace
