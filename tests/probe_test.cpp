// SPDX-FileCopyrightText: 2026 The Landskap developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fakes/fake_host.h"
#include "game/landskap.h"
#include "host/board_widget.h"

#include <QTest>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

struct Probe {
    int x, y;
    QRgb colour;
    std::string what;
};

// tests/board_probes.txt, which the web host's browser test reads too.
std::vector<Probe> ReadProbes() {
    std::ifstream file(BOARD_PROBES);
    std::vector<Probe> probes;
    for (std::string line; std::getline(file, line);) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        Probe p;
        std::string colour;
        fields >> p.x >> p.y >> colour >> std::ws;
        std::getline(fields, p.what);
        p.colour = 0xFF000000u | std::stoul(colour, nullptr, 16);
        probes.push_back(p);
    }
    return probes;
}

// The board after Start with province k on tile k, tile 0 picked and paired
// with Blekinge, drawn as a screen of device pixel ratio n shows it.
QImage PlayedBoard(int n) {
    BoardWidget board;
    FakeHost host;
    Landskap game(host, board, &host);
    board.Attach(game);
    game.Form_Load();
    board.UsePictures(BuildBoardPictures(game.GetProvinceNames(), n));
    host.DealInCatalogueOrder();
    QTest::mouseClick(board.findChild<QWidget*>("Start"), Qt::LeftButton);
    QTest::mouseClick(board.findChild<QWidget*>("Shower(0)"), Qt::LeftButton);
    QTest::mouseClick(board.findChild<QWidget*>("Etikett(0)"), Qt::LeftButton);
    QImage shown(board.size() * n, QImage::Format_RGB32);
    shown.setDevicePixelRatio(n);
    shown.fill(Qt::magenta);
    board.render(&shown, {}, {}, QWidget::DrawChildren);
    return shown;
}

TEST(Probes, TheBoardShowsTheSharedProbeTableAtRatioOneAndTwo) {
    const std::vector<Probe> probes = ReadProbes();
    ASSERT_GE(probes.size(), 20u) << BOARD_PROBES;
    for (const int n : {1, 2}) {
        const QImage shown = PlayedBoard(n);
        for (const Probe& p : probes) {
            SCOPED_TRACE(testing::Message() << "ratio " << n << ", " << p.what << " at (" << p.x << ", " << p.y << ")");
            for (int dy = 0; dy < n; ++dy)
                for (int dx = 0; dx < n; ++dx)
                    EXPECT_EQ(QColor(shown.pixel(p.x * n + dx, p.y * n + dy)).name(), QColor(p.colour).name());
        }
    }
}

}  // namespace
