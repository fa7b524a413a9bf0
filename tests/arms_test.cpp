// SPDX-FileCopyrightText: 2026 The Landskap developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "arms.h"
#include "game/provinces.h"

#include <QFile>
#include <QPainter>
#include <QPainterPathStroker>
#include <QSet>
#include <QSvgRenderer>
#include <QTransform>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

QByteArray Drawing(int province) {
    QFile file(ArmsResources().value(province));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

const QColor Ground(252, 252, 252);
const QColor Blue(0, 91, 174), Gold(255, 204, 0), Silver(255, 255, 255), Red(206, 17, 38), Black(0, 0, 0);

// A point of open field in each shield, and the field's tincture.
const struct {
    const char* file;
    QPoint field;
    QColor tincture;
} Arms[25] = {
    {"00-blekinge.svg", {5, 17}, Blue},       {"01-bohuslan.svg", {8, 6}, Silver},
    {"02-dalarna.svg", {6, 18}, Blue},        {"03-dalsland.svg", {5, 21}, Silver},
    {"04-gotland.svg", {6, 5}, Blue},         {"05-gastrikland.svg", {24, 7}, Silver},
    {"06-halland.svg", {4, 4}, Blue},         {"07-halsingland.svg", {25, 7}, Black},
    {"08-harjedalen.svg", {21, 24}, Silver},  {"09-jamtland.svg", {6, 6}, Blue},
    {"10-lappland.svg", {26, 12}, Silver},    {"11-medelpad.svg", {16, 17}, Red},
    {"12-norrbotten.svg", {23, 22}, Blue},    {"13-narke.svg", {4, 7}, Red},
    {"14-skane.svg", {5, 5}, Gold},           {"15-smaland.svg", {25, 4}, Gold},
    {"16-sodermanland.svg", {4, 4}, Gold},    {"17-uppland.svg", {5, 6}, Red},
    {"18-varmland.svg", {6, 19}, Silver},     {"19-vasterbotten.svg", {27, 5}, Blue},
    {"20-vastergotland.svg", {27, 15}, Gold}, {"21-vastmanland.svg", {6, 6}, Silver},
    {"22-angermanland.svg", {27, 18}, Blue},  {"23-oland.svg", {20, 7}, Blue},
    {"24-ostergotland.svg", {6, 14}, Red},
};

TEST(Arms, EveryProvinceHasItsDrawingInCatalogueOrder) {
    const QStringList resources = ArmsResources();
    ASSERT_EQ(resources.size(), 25);
    for (int k = 0; k < 25; ++k) EXPECT_EQ(resources[k], QString(":/arms/") + Arms[k].file);
}

// Each drawing names its province as the game does: a drawing filed under the
// wrong number shows here by its title.
TEST(Arms, EachDrawingIsTitledWithItsProvincesName) {
    for (int k = 0; k < 25; ++k) {
        SCOPED_TRACE(k);
        const QString svg = QString::fromUtf8(Drawing(k));
        const qsizetype open = svg.indexOf("<title>") + 7, close = svg.indexOf("</title>");
        ASSERT_TRUE(open >= 7 && close > open);
        EXPECT_EQ(svg.mid(open, close - open).toStdString(), ProvinceCatalogue[k]);
    }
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

// The drawing without the elements whose id is in `ids`, each with all it holds.
QByteArray Without(const QByteArray& svg, const std::set<QString>& ids) {
    QByteArray out;
    QXmlStreamReader reader(svg);
    QXmlStreamWriter writer(&out);
    int skipping = 0;  // depth inside a left-out element
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement() && (skipping > 0 || ids.count(reader.attributes().value("id").toString()))) {
            ++skipping;
        } else if (reader.isEndElement() && skipping > 0) {
            --skipping;
        } else if (skipping == 0) {
            writer.writeCurrentToken(reader);
        }
    }
    return reader.hasError() ? QByteArray() : out;
}

// By id, the pieces the blazon makes issue from the shield's edge: they may
// reach it. Every drawing's ground, field, ground mask and outline carry ids
// too and are left out with them; what stays is the charges.
const std::map<QString, std::set<QString>> Issuing = {
    {"11-medelpad.svg", {"division"}},           // the wavy bands
    {"12-norrbotten.svg", {"division", "sea"}},  // the bends wavy and the sea piece in base
    {"20-vastergotland.svg", {"division"}},      // the gold half
    {"21-vastmanland.svg", {"mount"}},           // the triple mount rises from the base
};

// Where a charge must not reach, one pixel to a drawing unit (the 128 px the
// study tooltip shows): everything outside the shield and within five units
// inside its edge. The outline covers two units inside the edge, and a charge
// keeps at least one pixel at 32 px, four units, clear of it: six units. The
// unit given back absorbs the anti-aliasing of a charge edge lying exactly six
// units in, which can tint a pixel whose centre lies up to 0.71 units nearer
// the edge, and the flattening of the curved base.
QImage Band() {
    const QPainterPath shield = ArmsShield();
    QPainterPathStroker edge;
    edge.setWidth(2 * 5);
    QImage band(128, 128, QImage::Format_Grayscale8);
    band.fill(255);
    QPainter painter(&band);  // not anti-aliased: a pixel is in or out by its centre
    painter.fillPath(shield, Qt::black);
    painter.fillPath(edge.createStroke(shield), Qt::white);
    return band;
}

}  // namespace

TEST(Arms, EveryChargeStaysClearOfTheOutline) {
    const QImage band = Band();
    for (int k = 0; k < 25; ++k) {
        SCOPED_TRACE(Arms[k].file);
        std::set<QString> frame = {"ground", "field", "mask", "outline"};
        if (const auto issuing = Issuing.find(Arms[k].file); issuing != Issuing.end())
            frame.insert(issuing->second.begin(), issuing->second.end());
        const QByteArray charges = Without(Drawing(k), frame);
        QSvgRenderer renderer(charges);
        ASSERT_TRUE(renderer.isValid());
        QImage image(128, 128, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        renderer.render(&painter);
        painter.end();
        QRect stray;
        int count = 0;
        for (int y = 0; y < 128; ++y)
            for (int x = 0; x < 128; ++x)
                if (band.constScanLine(y)[x] != 0 && qAlpha(image.pixel(x, y)) != 0) {
                    stray |= QRect(x, y, 1, 1);
                    ++count;
                }
        EXPECT_EQ(count, 0) << "charge pixels at the edge, within x " << stray.left() << ".." << stray.right() << ", y "
                            << stray.top() << ".." << stray.bottom();
    }
}

namespace {

// One drawing at 32 px as a player's eye takes it in: blurred by a Gaussian
// of 0.7 px (on the sRGB values, the edge pixels repeated), then in CIE Lab
// (D65), one value a pixel, row by row.
using Lab = std::array<double, 3>;

std::vector<Lab> Seen(const QImage& arms) {
    const int n = arms.width();
    const double sigma = 0.7;
    std::array<double, 7> kernel{};
    double sum = 0;
    for (int i = -3; i <= 3; ++i) sum += kernel[i + 3] = std::exp(-i * i / (2 * sigma * sigma));
    for (double& k : kernel) k /= sum;
    std::vector<std::array<double, 3>> rgb(n * n), across(n * n);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            const QRgb c = arms.pixel(x, y);
            rgb[y * n + x] = {double(qRed(c)), double(qGreen(c)), double(qBlue(c))};
        }
    const auto blur = [&](const std::vector<std::array<double, 3>>& from, std::vector<std::array<double, 3>>& to,
                          int dx, int dy) {
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x) {
                std::array<double, 3> c{};
                for (int i = -3; i <= 3; ++i) {
                    const int sx = std::clamp(x + i * dx, 0, n - 1), sy = std::clamp(y + i * dy, 0, n - 1);
                    for (int ch = 0; ch < 3; ++ch) c[ch] += kernel[i + 3] * from[sy * n + sx][ch];
                }
                to[y * n + x] = c;
            }
    };
    blur(rgb, across, 1, 0);
    blur(across, rgb, 0, 1);
    std::vector<Lab> lab(n * n);
    for (int i = 0; i < n * n; ++i) {
        double lin[3];
        for (int ch = 0; ch < 3; ++ch) {
            const double v = rgb[i][ch] / 255;
            lin[ch] = v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        }
        const double xyz[3] = {(0.4124 * lin[0] + 0.3576 * lin[1] + 0.1805 * lin[2]) / 0.95047,
                               0.2126 * lin[0] + 0.7152 * lin[1] + 0.0722 * lin[2],
                               (0.0193 * lin[0] + 0.1192 * lin[1] + 0.9505 * lin[2]) / 1.08883};
        double f[3];
        for (int ch = 0; ch < 3; ++ch)
            f[ch] = xyz[ch] > 216.0 / 24389 ? std::cbrt(xyz[ch]) : (24389.0 / 27 * xyz[ch] + 16) / 116;
        lab[i] = {116 * f[1] - 16, 500 * (f[0] - f[1]), 200 * (f[1] - f[2])};
    }
    return lab;
}

}  // namespace

// How alike two drawings look at 32 px: the mean CIE76 colour difference
// (Euclidean distance in Lab) between them over the pixels whose centre lies
// inside the shield; the median pair of the set is about 63. Two red beasts
// walking on white, which a player mixes up, come under 20. The floor lies
// just under the closest pair of the set, so a new drawing that brings two
// arms together shows here.
TEST(Arms, NoTwoAreLookAlikesAtThirtyTwoPixels) {
    const double floor = 24.0;
    QTransform toPixels;
    toPixels.scale(32.0 / 128, 32.0 / 128);
    const QPainterPath shield = toPixels.map(ArmsShield());
    std::vector<int> inside;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            if (shield.contains(QPointF(x + 0.5, y + 0.5))) inside.push_back(y * 32 + x);
    ASSERT_GT(inside.size(), 600u);
    std::vector<std::vector<Lab>> seen;
    for (int k = 0; k < 25; ++k) seen.push_back(Seen(RenderArms(Drawing(k), 1.0)));
    struct Pair {
        double figure;
        int a, b;
    };
    std::vector<Pair> pairs;
    for (int a = 0; a < 25; ++a)
        for (int b = a + 1; b < 25; ++b) {
            double total = 0;
            for (const int i : inside)
                total += std::hypot(seen[a][i][0] - seen[b][i][0], seen[a][i][1] - seen[b][i][1],
                                    seen[a][i][2] - seen[b][i][2]);
            pairs.push_back({total / double(inside.size()), a, b});
        }
    std::sort(pairs.begin(), pairs.end(), [](const Pair& p, const Pair& q) { return p.figure < q.figure; });
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        const Pair& p = pairs[i];
        const bool close = p.figure < floor;
        if (i < 5 || close || qEnvironmentVariableIsSet("ARMS_ALL_PAIRS"))
            std::printf("%6.1f  %s, %s\n", p.figure, std::string(ProvinceCatalogue[p.a]).c_str(),
                        std::string(ProvinceCatalogue[p.b]).c_str());
        EXPECT_FALSE(close) << ProvinceCatalogue[p.a] << " and " << ProvinceCatalogue[p.b]
                            << " look alike: " << p.figure << " < " << floor;
    }
}
