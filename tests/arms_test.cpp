// SPDX-FileCopyrightText: 2026 The Landskap developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "arms.h"
#include "arms_pictures.h"
#include "game/provinces.h"

#include <QPainter>
#include <QPainterPathStroker>
#include <QSet>
#include <QTransform>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <functional>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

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

// By id, the pieces the blazon makes issue from the shield's edge: they may
// reach it. Every drawing's ground, field, ground mask and outline carry ids
// too and are left out with them; what stays is the charges.
const std::map<QString, std::set<QString>> Issuing = {
    {"11-medelpad.svg", {"division"}},           // the wavy bands
    {"12-norrbotten.svg", {"division", "sea"}},  // the bends wavy and the sea piece in base
    {"20-vastergotland.svg", {"division"}},      // the gold half
    {"21-vastmanland.svg", {"mount"}},           // the triple mount rises from the base
};

// The drawing's charges alone: without its frame, the pieces that issue from
// the edge, and what `more` picks.
QByteArray Charges(int k, const std::function<bool(const QString&)>& more = nullptr) {
    std::set<QString> frame = {"ground", "field", "mask", "outline"};
    if (const auto issuing = Issuing.find(Arms[k].file); issuing != Issuing.end())
        frame.insert(issuing->second.begin(), issuing->second.end());
    return Without(Drawing(k), [&](const QString& id) { return frame.count(id) > 0 || (more && more(id)); });
}

// The rules are checked on the drawings at four pixels to a unit.
constexpr int Fine = 512, PerUnit = Fine / 128;

// Where a charge must not reach: everything outside the shield and within six
// units inside its edge. The outline covers two units inside the edge, and a
// charge keeps at least one pixel at 32 px, four units, clear of it. A quarter
// unit is given back for the anti-aliasing of an edge lying exactly six units
// in and the flattening of the curved base.
std::vector<bool> Band() {
    QPainterPathStroker edge;
    edge.setWidth(2 * (6 - 0.25) * PerUnit);
    const QPainterPath shield = QTransform::fromScale(PerUnit, PerUnit).map(ArmsShield());
    QImage band(Fine, Fine, QImage::Format_Grayscale8);
    band.fill(255);
    QPainter painter(&band);  // not anti-aliased: a pixel is in or out by its centre
    painter.fillPath(shield, Qt::black);
    painter.fillPath(edge.createStroke(shield), Qt::white);
    painter.end();
    std::vector<bool> in(Fine * Fine);
    for (int i = 0; i < Fine * Fine; ++i) in[i] = band.constScanLine(i / Fine)[i % Fine] != 0;
    return in;
}

// Pixels as drawing units, for messages.
std::string Units(const QRect& pixels) {
    const QRectF u(QPointF(pixels.topLeft()) / PerUnit, QSizeF(pixels.size()) / PerUnit);
    char text[80];
    std::snprintf(text, sizeof text, "x %.1f..%.1f, y %.1f..%.1f", u.left(), u.right(), u.top(), u.bottom());
    return text;
}

}  // namespace

TEST(Arms, EveryChargeStaysClearOfTheOutline) {
    const std::vector<bool> band = Band();
    for (int k = 0; k < 25; ++k) {
        SCOPED_TRACE(Arms[k].file);
        const QImage image = RenderOnNothing(Charges(k), Fine);
        ASSERT_FALSE(image.isNull());
        std::vector<bool> stray(Fine * Fine);
        for (int i = 0; i < Fine * Fine; ++i)
            stray[i] = band[i] && qAlpha(reinterpret_cast<const QRgb*>(image.constScanLine(i / Fine))[i % Fine]) != 0;
        for (const Piece& piece : Pieces(stray, Fine, std::vector<double>(Fine * Fine, 1.0)))
            ADD_FAILURE() << "a charge within six units of the edge at " << Units(piece.bounds);
    }
}

namespace {

// The set's tinctures and its line work, as the rules tell them apart.
const QColor LineWork(32, 32, 32), Green(0, 128, 56);
const QColor Palette[] = {Gold, Silver, Red, Blue, Green, Black, LineWork};

// Each pixel's place in Palette, or -1 where it is mostly transparent or a
// blend of two.
std::vector<int> Tinctures(const QImage& image) {
    std::vector<int> out(image.width() * image.height(), -1);
    for (int i = 0; i < int(out.size()); ++i) {
        const QRgb c = reinterpret_cast<const QRgb*>(image.constScanLine(i / image.width()))[i % image.width()];
        if (qAlpha(c) < 128) continue;
        const QRgb seen = qUnpremultiply(c);
        int best = -1, nearest = 48 * 48;
        for (int t = 0; t < int(std::size(Palette)); ++t) {
            const int dr = qRed(seen) - Palette[t].red(), dg = qGreen(seen) - Palette[t].green(),
                      db = qBlue(seen) - Palette[t].blue(), d = dr * dr + dg * dg + db * db;
            if (d < nearest) nearest = d, best = t;
        }
        out[i] = best;
    }
    return out;
}

}  // namespace

// Thin members are drawn in their tincture alone at least six units wide, so
// that at 32 px each keeps a clean pixel of its colour. Each tincture of the
// charges is opened with a disc 5.5 units across (half a unit for the
// anti-aliased edges): what the disc cannot reach is narrower than that. A
// pointed end (a horn's tip, a star's ray) leaves a sliver that widens to
// where the disc reaches it. A member too thin, or drawn inside a contour that
// eats its colour, leaves one that is nowhere five units wide; holding a whole
// 32 px pixel's worth of colour (16 square units), it tints the pixels it
// crosses without leaving one of them clean. Left out: the field's own
// tincture (details inside a charge drawn in it), line work, and the elements
// whose id begins with "detail": the armament the rules let be finer (claws,
// talons, teeth, tongues, fins) and Bohuslän's ironwork on its gates.
TEST(Arms, ThinMembersAreAtLeastSixUnitsWide) {
    const double reach = 5.5 / 2 * PerUnit;
    for (int k = 0; k < 25; ++k) {
        SCOPED_TRACE(Arms[k].file);
        const QImage image =
            RenderOnNothing(Charges(k, [](const QString& id) { return id.startsWith("detail"); }), Fine);
        ASSERT_FALSE(image.isNull());
        const std::vector<int> tincture = Tinctures(image);
        for (int t = 0; t < int(std::size(Palette)); ++t) {
            if (Palette[t] == Arms[k].tincture || Palette[t] == LineWork) continue;
            std::vector<bool> in(Fine * Fine);
            for (int i = 0; i < Fine * Fine; ++i) in[i] = tincture[i] == t;
            if (std::find(in.begin(), in.end(), true) == in.end()) continue;
            const std::vector<double> depth = DistanceToOutside(in, Fine);
            std::vector<bool> outsideCore(Fine * Fine);
            for (int i = 0; i < Fine * Fine; ++i) outsideCore[i] = !(depth[i] > reach);
            const std::vector<double> toCore = DistanceToOutside(outsideCore, Fine);
            std::vector<bool> thin(Fine * Fine);
            for (int i = 0; i < Fine * Fine; ++i) thin[i] = in[i] && toCore[i] > reach + 0.5;
            for (const Piece& piece : Pieces(thin, Fine, depth))
                if (piece.area >= 16 * PerUnit * PerUnit && piece.peak < 2.5 * PerUnit)
                    ADD_FAILURE() << "a part in " << qPrintable(Palette[t].name()) << " under five units wide at "
                                  << Units(piece.bounds) << ", " << piece.area / (PerUnit * PerUnit) << " square units";
        }
    }
}

// Roundels and roses, set singly or strewn, are centred on a pixel of the 32 px
// picture (at a multiple of four units plus two), so each stays one crisp dot.
// A round charge is told by its shape: a free-standing piece six to 32 units
// across, as wide as high, filling more of its bounds than a beast does; its
// centre is its centre of mass. The arms that have round charges must show
// some, and no others any, or the test would be looking at nothing.
TEST(Arms, RoundChargesSitOnThePixelGrid) {
    const std::set<QString> strewn = {"05-gastrikland.svg", "13-narke.svg", "24-ostergotland.svg"};
    for (int k = 0; k < 25; ++k) {
        SCOPED_TRACE(Arms[k].file);
        const QImage image = RenderOnNothing(Charges(k), Fine);
        ASSERT_FALSE(image.isNull());
        std::vector<bool> in(Fine * Fine);
        std::vector<double> alpha(Fine * Fine);
        for (int i = 0; i < Fine * Fine; ++i) {
            alpha[i] = qAlpha(reinterpret_cast<const QRgb*>(image.constScanLine(i / Fine))[i % Fine]) / 255.0;
            in[i] = alpha[i] > 0;
        }
        int found = 0;
        for (const Piece& piece : Pieces(in, Fine, alpha)) {
            const QRect b = piece.bounds;
            const bool round = b.width() >= 6 * PerUnit && b.width() <= 32 * PerUnit &&
                               std::abs(b.width() - b.height()) <= b.width() / 10 &&
                               piece.area >= 0.68 * b.width() * b.height();
            if (!round) continue;
            ++found;
            const QPointF centre = piece.centre / PerUnit;
            const auto offGrid = [](double v) { return std::abs(std::remainder(v - 2, 4)); };
            EXPECT_LE(std::max(offGrid(centre.x()), offGrid(centre.y())), 0.25)
                << "a round charge centred at " << centre.x() << ", " << centre.y();
        }
        EXPECT_EQ(found > 0, strewn.count(Arms[k].file) > 0) << found << " round charges";
    }
}

namespace {

// The pixels of the 32 px picture whose centre lies inside the shield, and
// those of them at least `inset` drawing units in from its edge.
std::vector<int> Inside(double inset) {
    QPainterPath shield = ArmsShield();
    if (inset > 0) {
        QPainterPathStroker edge;
        edge.setWidth(2 * inset);
        shield = shield.subtracted(edge.createStroke(shield));
    }
    QTransform toPixels;
    toPixels.scale(32.0 / 128, 32.0 / 128);
    shield = toPixels.map(shield);
    std::vector<int> inside;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            if (shield.contains(QPointF(x + 0.5, y + 0.5))) inside.push_back(y * 32 + x);
    return inside;
}

// Ranks every pair of the set by `figure`, prints the closest, and fails each
// pair under `floor`. ARMS_ALL_PAIRS prints them all.
void ExpectNoPairUnder(const std::function<double(int, int)>& figure, double floor) {
    struct Pair {
        double figure;
        int a, b;
    };
    std::vector<Pair> pairs;
    for (int a = 0; a < 25; ++a)
        for (int b = a + 1; b < 25; ++b) pairs.push_back({figure(a, b), a, b});
    std::sort(pairs.begin(), pairs.end(), [](const Pair& p, const Pair& q) { return p.figure < q.figure; });
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        const Pair& p = pairs[i];
        const bool close = p.figure < floor;
        if (i < 8 || close || qEnvironmentVariableIsSet("ARMS_ALL_PAIRS"))
            std::printf("%3zu %7.3f  %s, %s\n", i + 1, p.figure, std::string(ProvinceCatalogue[p.a]).c_str(),
                        std::string(ProvinceCatalogue[p.b]).c_str());
        EXPECT_FALSE(close) << ProvinceCatalogue[p.a] << " and " << ProvinceCatalogue[p.b]
                            << " look alike: " << p.figure << " < " << floor;
    }
}

}  // namespace

// How alike two drawings look at 32 px: the mean CIE76 colour difference
// (Euclidean distance in Lab) between them over the pixels whose centre lies
// inside the shield; the median pair of the set is about 65, and two arms
// that share a field and a kind of beast on it come under 35. The floor lies
// just under the closest pair of the set, so a new drawing that brings two
// arms together shows here.
TEST(Arms, NoTwoAreLookAlikesAtThirtyTwoPixels) {
    const std::vector<int> inside = Inside(0);
    ASSERT_GT(inside.size(), 600u);
    std::vector<std::vector<Lab>> seen;
    for (int k = 0; k < 25; ++k) seen.push_back(Seen(RenderArms(Drawing(k), 1.0)));
    ExpectNoPairUnder(
        [&](int a, int b) {
            double total = 0;
            for (const int i : inside)
                total += std::hypot(seen[a][i][0] - seen[b][i][0], seen[a][i][1] - seen[b][i][1],
                                    seen[a][i][2] - seen[b][i][2]);
            return total / double(inside.size());
        },
        25.0);
}

namespace {

// The charges of one drawing at 32 px as a glance takes them in, whatever the
// field: each pixel's difference from the field tincture in CIE Lab, its
// lightness in full and its hue at a third, each clamped at 30 (a charge
// stands off the field or not; how far matters little), blurred by 3 px.
using Standing = std::array<Plane, 3>;

Standing StandingOff(const std::vector<Lab>& seen, const Lab& field) {
    const double weight[3] = {1, 0.3, 0.3};
    Standing planes;
    for (int ch = 0; ch < 3; ++ch) {
        Plane plane(seen.size());
        for (std::size_t i = 0; i < seen.size(); ++i)
            plane[i] = weight[ch] * std::clamp((seen[i][ch] - field[ch]) / 30, -1.0, 1.0);
        planes[ch] = Blur(plane, 32, 3.0);
    }
    return planes;
}

double At(const Plane& plane, double x, double y) {
    x = std::clamp(x, 0.0, 31.0);
    y = std::clamp(y, 0.0, 31.0);
    const int x0 = std::min(int(x), 30), y0 = std::min(int(y), 30);
    const double fx = x - x0, fy = y - y0;
    const auto p = [&](int dx, int dy) { return plane[(y0 + dy) * 32 + x0 + dx]; };
    return (1 - fx) * (1 - fy) * p(0, 0) + fx * (1 - fy) * p(1, 0) + (1 - fx) * fy * p(0, 1) + fx * fy * p(1, 1);
}

// How far apart two drawings' charges lie once the second is fitted to the
// first: moved by up to 2 px each way and scaled by up to 1.4 about the
// middle, the least mean distance over `inside`, times 100. The same beast
// drawn a little larger or further left is the same shape to a pupil.
double ShapeApart(const Standing& a, const Standing& b, const std::vector<int>& inside) {
    double best = std::numeric_limits<double>::infinity();
    for (const double scale : {1 / 1.4, 1 / std::sqrt(1.4), 1.0, std::sqrt(1.4), 1.4})
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx) {
                double total = 0;
                for (const int i : inside) {
                    const double x = (i % 32 - 15.5) * scale + 15.5 + dx, y = (i / 32 - 15.5) * scale + 15.5 + dy;
                    total += std::hypot(a[0][i] - At(b[0], x, y), a[1][i] - At(b[1], x, y), a[2][i] - At(b[2], x, y));
                }
                best = std::min(best, total);
            }
    return 100 * best / double(inside.size());
}

}  // namespace

// How alike the charges look at 32 px with the field taken out. The colour
// figure above sees mostly the field; this one sees what stands on it, so two
// arms whose charges a pupil mixes up show here even where their colours
// average apart: a red field with four white roses and gold in the middle, a
// white beast on blue with gold above its back. Over the pixels at least six
// units inside the shield, clear of the outline every drawing shares. The
// median pair of the set is about 79; pairs a pupil mixes up come under 18.
// The floor lies just under the closest pair of the set.
TEST(Arms, NoTwoHaveLookAlikeChargesAtThirtyTwoPixels) {
    const std::vector<int> inside = Inside(6);
    ASSERT_GT(inside.size(), 450u);
    std::vector<Standing> standing;
    for (int k = 0; k < 25; ++k)
        standing.push_back(StandingOff(Seen(RenderArms(Drawing(k), 1.0)), LabOf(Arms[k].tincture)));
    ExpectNoPairUnder([&](int a, int b) { return ShapeApart(standing[a], standing[b], inside); }, 10.0);
}

namespace {

// One element of a drawing alone, its armament (the "detail" elements) left
// out, at four pixels to a unit: where it is drawn (at least half covered),
// and each pixel's place in Palette, or -1 where it is a blend or empty.
struct Figure {
    int width = 0, height = 0;
    std::vector<bool> drawn;
    std::vector<int> tincture;
    bool In(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height && drawn[y * width + x]; }
};

Figure FigureOf(int k, const QString& id) {
    const QByteArray svg = Without(Drawing(k), [](const QString& id) { return id.startsWith("detail"); });
    const QImage image = RenderElement(svg, id, PerUnit);
    if (image.isNull()) return {};
    Figure figure{image.width(), image.height(), std::vector<bool>(image.width() * image.height()), Tinctures(image)};
    for (int y = 0; y < figure.height; ++y)
        for (int x = 0; x < figure.width; ++x) figure.drawn[y * figure.width + x] = qAlpha(image.pixel(x, y)) >= 128;
    return figure;
}

}  // namespace

// Bohuslän's lion, slim to fit its third of the shield, is built as the
// set's lions are, but its legs and tail are thin members: it stands out as a
// lion, not a blob, by four legs and a tail that each reach at least six units
// clear of its broad parts (where a disc nine units across fits: the head,
// the mane and the body). The blob it replaced had stubs that reached under
// that and only its tail.
TEST(Arms, BohuslansLionReachesOutWithFourLegsAndATail) {
    const Figure lion = FigureOf(1, "lion");
    ASSERT_GT(lion.width, 0) << "no element \"lion\"";
    const int n = std::max(lion.width, lion.height);
    std::vector<bool> in(n * n);
    for (int y = 0; y < lion.height; ++y)
        for (int x = 0; x < lion.width; ++x) in[y * n + x] = lion.In(x, y);
    const double broad = 4.5 * PerUnit;
    const std::vector<double> depth = DistanceToOutside(in, n);
    std::vector<bool> slender(n * n);
    for (int i = 0; i < n * n; ++i) slender[i] = !(depth[i] > broad);
    const std::vector<double> toBroad = DistanceToOutside(slender, n);
    std::vector<bool> limbs(n * n);
    for (int i = 0; i < n * n; ++i) limbs[i] = in[i] && toBroad[i] > broad + PerUnit;
    int reaching = 0;
    for (const Piece& limb : Pieces(limbs, n, toBroad)) reaching += limb.peak >= broad + 6 * PerUnit;
    EXPECT_GE(reaching, 5) << "legs and tail reaching six units clear of the body";
}

// A beast or bird shown from the side is no mirror image of itself. One that
// is, two wings raised either side of a round head on a round body, reads as
// a cup or an ornament, not as a falcon. Mirrored about the column through
// its centre of mass, each covers its own place by about 0.7; the cup did by
// 0.99.
TEST(Arms, BeastsAndBirdsAreSeenFromTheSide) {
    const struct {
        int k;
        const char* id;
    } figures[] = {{1, "lion"}, {6, "lion"}, {15, "lion"}, {20, "lion"}, {9, "falcon"}};
    for (const auto& f : figures) {
        SCOPED_TRACE(std::string(Arms[f.k].file) + " " + f.id);
        const Figure figure = FigureOf(f.k, f.id);
        ASSERT_GT(figure.width, 0) << "no such element";
        double mass = 0, sum = 0;
        for (int y = 0; y < figure.height; ++y)
            for (int x = 0; x < figure.width; ++x)
                if (figure.In(x, y)) ++mass, sum += x;
        const int twice = int(std::lround(2 * sum / mass));
        double kept = 0;
        for (int y = 0; y < figure.height; ++y)
            for (int x = 0; x < figure.width; ++x) kept += figure.In(x, y) && figure.In(twice - x, y);
        EXPECT_LT(kept / mass, 0.85);
    }
}

// Blekinge's oak reads as an oak with three crowns on it. Its head is lobed
// as oak leaves are: its gold's edge, the blue lines that part the leaves
// included, is over ten times the side of a square of its area (about 16; a
// head of round puffs, a cloud, about 6). And the trunk stops short of each
// crown's middle leaf, so that along the middle line the gold breaks above
// every crown: run into it, the trunk made each crown a blob on a stick.
TEST(Arms, BlekingesOakHasALobedHeadAndThreeCrownsStandingFree) {
    const int gold = int(std::find(std::begin(Palette), std::end(Palette), Gold) - std::begin(Palette));
    const Figure head = FigureOf(0, "oak-head");
    ASSERT_GT(head.width, 0) << "no element \"oak-head\"";
    const auto isGold = [&](int x, int y) { return head.In(x, y) && head.tincture[y * head.width + x] == gold; };
    double area = 0, edge = 0;
    for (int y = 0; y < head.height; ++y)
        for (int x = 0; x < head.width; ++x)
            if (isGold(x, y))
                ++area, edge += !isGold(x - 1, y) + !isGold(x + 1, y) + !isGold(x, y - 1) + !isGold(x, y + 1);
    EXPECT_GT(edge / std::sqrt(area), 10.0);

    const QImage charges = RenderOnNothing(Charges(0), Fine);
    const std::vector<int> tincture = Tinctures(charges);
    int pieces = 0;
    for (int y = 0, middle = 64 * PerUnit; y < Fine; ++y)
        pieces += tincture[y * Fine + middle] == gold && (y == 0 || tincture[(y - 1) * Fine + middle] != gold);
    EXPECT_GE(pieces, 4) << "gold pieces along the middle line: the head and three crowns";
}
