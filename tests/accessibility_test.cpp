// SPDX-FileCopyrightText: 2026 The Landskap developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fakes/fake_host.h"
#include "game/landskap.h"
#include "host/board_widget.h"

#include <QAccessible>
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The board as a screen reader client reads it: the objects under the
// window through Qt's accessibility interfaces, and every focus event Qt
// would hand the platform's bridge.
struct ScreenReader : ::testing::Test {
    BoardWidget board;
    FakeHost host;
    Landskap game{host, board, &host};
    static inline std::vector<QAccessibleInterface*> focusEvents;
    QAccessible::UpdateHandler bridge = nullptr;

    void SetUp() override {
        board.Attach(game);
        game.Form_Load();
        board.UsePictures(BuildBoardPictures(game.GetProvinceNames(), 1.0));
        board.show();               // the names are given as the window opens
        Bridge()->setActive(true);  // as when a screen reader is running
        focusEvents.clear();
        bridge = QAccessible::installUpdateHandler([](QAccessibleEvent* event) {
            if (event->type() == QAccessible::Focus) focusEvents.push_back(event->accessibleInterface());
        });
    }
    void TearDown() override {
        QAccessible::installUpdateHandler(bridge);
        Bridge()->setActive(false);
    }
    // Qt hands events to the bridge, and so to the handler, only while
    // the platform says an assistive technology listens.
    static QPlatformAccessibility* Bridge() { return QGuiApplicationPrivate::platformIntegration()->accessibility(); }

    static void Walk(QAccessibleInterface* node, std::vector<QAccessibleInterface*>& all) {
        for (int i = 0; i < node->childCount(); ++i) {
            QAccessibleInterface* child = node->child(i);
            EXPECT_EQ(node->indexOfChild(child), i);
            all.push_back(child);
            Walk(child, all);
        }
    }
    std::vector<QAccessibleInterface*> Read() {
        std::vector<QAccessibleInterface*> all;
        Walk(QAccessible::queryAccessibleInterface(&board), all);
        return all;
    }
    QString Province(int k) const { return QString::fromStdString(game.GetProvinceNames()[k]); }
    QAccessibleInterface* Named(const QString& name) {
        for (QAccessibleInterface* object : Read())
            if (object->text(QAccessible::Name) == name) return object;
        ADD_FAILURE() << "nothing named " << name.toStdString();
        return nullptr;
    }
};

TEST_F(ScreenReader, TilesAndNamesAreButtonsCaptionsTextsAndNothingIsFiller) {
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&board);
    EXPECT_EQ(window->role(), QAccessible::Window);
    EXPECT_EQ(window->text(QAccessible::Name).toStdString(), "Finn 25 landskap på kortaste tid");
    // The blue panel's instructions, which the board shows as pixels alone.
    EXPECT_EQ(window->text(QAccessible::Description).toStdString(),
              "Uppgiften är att placera bild och text på rätt plats. Du klickar på den bild Du vill testa och "
              "sedan på texten. Bilden försvinner och grön lampa tänds för vald text.När alla bilderna (25 st) "
              "är klara sker utvärdering, sluttid och poäng visas.  Lycka till !.");
    QStringList buttons, texts;
    int others = 0;
    for (QAccessibleInterface* object : Read()) {
        const QString name = object->text(QAccessible::Name);
        if (object->role() == QAccessible::Button) buttons << name;
        else if (object->role() == QAccessible::StaticText) texts << name;
        else ++others;
    }
    // Tiles by their number alone, never the province; then the names.
    QStringList expected;
    for (int i = 1; i <= 25; ++i) expected << QString("Ruta %1").arg(i);
    for (int k = 0; k < 25; ++k) expected << Province(k);
    expected << "Start"
             << "Avsluta";
    EXPECT_EQ(buttons.join('|').toStdString(), expected.join('|').toStdString());
    for (const char* caption : {"Tidvisning", "Sluttid", "Info", "Poäng", "Antal rätt", "Tid: 00:00:00"})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(caption))) << caption;
    EXPECT_FALSE(texts.contains("")) << texts.join('|').toStdString();
    EXPECT_EQ(others, 1);  // the background picture that holds them, and no lamp or frame
}

TEST_F(ScreenReader, PressingATileThenItsNamePairsThemAndTheLampIsInTheDescription) {
    host.DealInCatalogueOrder();
    Named("Start")->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    ASSERT_TRUE(game.GetPlaying());
    Named("Ruta 4")->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QAccessibleInterface* name = Named(Province(3));
    EXPECT_EQ(name->text(QAccessible::Description).toStdString(), "");
    name->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(game.GetCorrect()[3]);
    EXPECT_EQ(name->text(QAccessible::Description).toStdString(), "Grön lampa");
    EXPECT_EQ(Named("Ruta 4")->text(QAccessible::Description).toStdString(), "");
}

TEST_F(ScreenReader, EveryKeyboardMoveFocusesTheControlUnderTheFrame) {
    // clang-format off
    const struct { Qt::Key key; QString focused; } moves[] = {
        {Qt::Key_Tab, "Ruta 1"},        {Qt::Key_Right, "Ruta 2"},     {Qt::Key_Down, "Ruta 7"},
        {Qt::Key_Left, "Ruta 6"},       {Qt::Key_Left, "Ruta 6"},      // at the edge: spoken again
        {Qt::Key_Tab, Province(0)},     {Qt::Key_Down, Province(1)},   {Qt::Key_Right, Province(14)},
        {Qt::Key_Tab, "Start"},         {Qt::Key_Right, "Avsluta"},    {Qt::Key_Backtab, Province(14)},
    };
    // clang-format on
    QAccessibleInterface* before = nullptr;
    const QWidget* frame = board.findChild<QWidget*>("FocusFrame");
    for (const auto& move : moves) {
        SCOPED_TRACE(move.focused.toStdString());
        focusEvents.clear();
        QTest::keyClick(&board, move.key);
        ASSERT_EQ(focusEvents.size(), 1u);
        QAccessibleInterface* focused = focusEvents.front();
        EXPECT_EQ(focused->text(QAccessible::Name).toStdString(), move.focused.toStdString());
        EXPECT_EQ(focused->role(), QAccessible::Button);
        EXPECT_TRUE(focused->state().focusable);
        EXPECT_TRUE(focused->state().focused);
        if (before && before != focused) {
            EXPECT_FALSE(before->state().focused);
        }
        // Where a magnifier moves to: what the frame surrounds.
        EXPECT_EQ(focused->rect().adjusted(-3, -3, 3, 3), QRect(frame->mapToGlobal(QPoint()), frame->size()));
        before = focused;
    }
}

}  // namespace
