// SPDX-FileCopyrightText: 2026 The Landskap developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "arms.h"

#include <QFile>
#include <QSet>
#include <gtest/gtest.h>

namespace {

QByteArray Drawing(int province) {
    QFile file(ArmsResources().value(province));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

const QColor Ground(252, 252, 252);
const QColor Blue(0, 91, 174), Gold(255, 204, 0), Silver(255, 255, 255), Red(206, 17, 38),
    Black(0, 0, 0);

// A point of open field in each shield, and the field's tincture.
const struct { const char* file; QPoint field; QColor tincture; } Arms[25] = {
    {"00-blekinge.svg", {5, 17}, Blue},      {"01-bohuslan.svg", {26, 5}, Silver},
    {"02-dalarna.svg", {6, 18}, Blue},       {"03-dalsland.svg", {5, 21}, Silver},
    {"04-gotland.svg", {6, 5}, Blue},        {"05-gastrikland.svg", {24, 7}, Silver},
    {"06-halland.svg", {4, 4}, Blue},        {"07-halsingland.svg", {25, 7}, Black},
    {"08-harjedalen.svg", {21, 24}, Silver}, {"09-jamtland.svg", {6, 6}, Blue},
    {"10-lappland.svg", {26, 12}, Silver},   {"11-medelpad.svg", {16, 17}, Red},
    {"12-norrbotten.svg", {23, 22}, Blue},   {"13-narke.svg", {4, 7}, Red},
    {"14-skane.svg", {5, 5}, Gold},          {"15-smaland.svg", {25, 4}, Gold},
    {"16-sodermanland.svg", {4, 4}, Gold},   {"17-uppland.svg", {5, 6}, Red},
    {"18-varmland.svg", {6, 19}, Silver},    {"19-vasterbotten.svg", {27, 5}, Blue},
    {"20-vastergotland.svg", {27, 15}, Gold}, {"21-vastmanland.svg", {6, 6}, Silver},
    {"22-angermanland.svg", {27, 18}, Blue}, {"23-oland.svg", {20, 7}, Blue},
    {"24-ostergotland.svg", {11, 4}, Red},
};

TEST(Arms, EveryProvinceHasItsDrawingInCatalogueOrder) {
    const QStringList resources = ArmsResources();
    ASSERT_EQ(resources.size(), 25);
    for (int k = 0; k < 25; ++k) EXPECT_EQ(resources[k], QString(":/arms/") + Arms[k].file);
}

TEST(Arms, RenderOpaqueOnTheGroundWithTheirFieldTincture) {
    for (const qreal dpr : {1.0, 2.0}) {
        for (int k = 0; k < 25; ++k) {
            SCOPED_TRACE(Arms[k].file);
            SCOPED_TRACE(dpr);
            const QImage arms = RenderArms(Drawing(k), dpr);
            ASSERT_FALSE(arms.isNull());
            EXPECT_EQ(arms.deviceIndependentSize(), QSizeF(32, 32));
            EXPECT_FALSE(arms.hasAlphaChannel());
            const int last = arms.width() - 1;
            for (const QPoint corner : {QPoint(0, 0), QPoint(last, 0), QPoint(0, last), QPoint(last, last)})
                EXPECT_EQ(arms.pixelColor(corner), Ground);
            // The probe pixel's whole block of device pixels shows the field.
            const QPoint at = Arms[k].field * dpr;
            EXPECT_EQ(arms.pixelColor(at), Arms[k].tincture);
            EXPECT_EQ(arms.pixelColor(at + QPoint(int(dpr) - 1, int(dpr) - 1)), Arms[k].tincture);
            QSet<QRgb> colours;
            for (int y = 0; y < arms.height(); ++y)
                for (int x = 0; x < arms.width(); ++x) colours.insert(arms.pixel(x, y));
            EXPECT_LE(colours.size(), 256);
        }
    }
}

TEST(Arms, NoTwoLookTheSameAtThirtyTwoPixels) {
    QSet<QByteArray> seen;
    for (int k = 0; k < 25; ++k) {
        const QImage arms = RenderArms(Drawing(k), 1.0);
        seen.insert(QByteArray(reinterpret_cast<const char*>(arms.constBits()), int(arms.sizeInBytes())));
    }
    EXPECT_EQ(seen.size(), 25);
}

}  // namespace
