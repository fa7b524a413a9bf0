// SPDX-FileCopyrightText: 2026 The Landskap developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "fakes/fake_host.h"
#include "game/landskap.h"
#include "host/board_widget.h"
#include "host/caption_label.h"

#include <QTest>
#include <gtest/gtest.h>

// The real window with the game behind it; the fake host answers the
// dialogs and keeps the files.
struct BoardFixture : ::testing::Test {
    BoardWidget board;
    FakeHost host;
    Landskap game{host, board, &host};

    void SetUp() override { Open(BuildPictureSet); }
    // Starts the game in the window with the pictures `build` makes.
    void Open(PictureSet (*build)(const std::array<std::string, 25>& names, qreal dpr)) {
        board.Attach(game);
        game.Form_Load();
        board.UsePictures(build(game.GetProvinceNames(), 1.0));
    }
    QWidget* Control(const QString& name) const {
        QWidget* w = board.findChild<QWidget*>(name);
        EXPECT_NE(w, nullptr) << name.toStdString();
        return w;
    }
    QString Text(const char* name) const { return board.findChild<CaptionLabel*>(name)->Text(); }
    void Click(const QString& name) { QTest::mouseClick(Control(name), Qt::LeftButton); }
    void StartInOrder() {
        host.DealInCatalogueOrder();
        Click("Start");
    }
};
