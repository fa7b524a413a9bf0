// SPDX-FileCopyrightText: 2026 The Landskap developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "arms.h"
#include "pixel_art/bitmap_font.h"
#include "pixel_art/board_art.h"
#include "pixel_art/caption_font.h"
#include "game/provinces.h"
#include "picture_set.h"
#include "pixel_art/png.h"
#include "qt_pixels.h"

#include <QFile>
#include <QImage>
#include <QRect>
#include <QResource>
#include <gtest/gtest.h>

#include <map>
#include <stdexcept>

namespace {

// Exact colours the drawings use. qRgb gives full alpha, so a probe compares whole ARGB values and
// a colour one step off fails.
const QRgb Teal = qRgb(0, 170, 170);
const QRgb DarkBlue = qRgb(0, 0, 170);
const QRgb Yellow = qRgb(255, 255, 85);
const QRgb Green = qRgb(85, 255, 85);
const QRgb LightRed = qRgb(255, 85, 85);
const QRgb White = qRgb(255, 255, 255);

// The 25 province names in catalogue order; label k and the arms at k are checked against
// Names[k].
const std::array<std::string, 25> Names = CatalogueNames();

// Builds the set at ratio 1 on first use and shares it among the tests that only read it; tests
// that need another ratio call BuildPictureSet themselves.
const PictureSet& Pictures() {
    static const PictureSet set = BuildPictureSet(Names, 1.0);
    return set;
}

// One expected pixel: its place in image coordinates, its colour, and the words the trace prints
// if it differs.
struct Probe {
    int x, y;
    QRgb colour;
    const char* what;
};

// A miss does not stop the loop, so one run lists every wrong pixel, each with its description and
// place.
void ExpectProbes(const QImage& image, std::initializer_list<Probe> probes) {
    for (const Probe& p : probes) {
        SCOPED_TRACE(testing::Message() << p.what << " at (" << p.x << ", " << p.y << ")");
        EXPECT_EQ(image.pixel(p.x, p.y), p.colour);
    }
}

// Ink of text on a label: anything neither white nor on the border.
QRect InkBox(const QImage& label) {
    // The box starts null, and uniting a null rectangle with a 1 x 1 one gives that one, so it
    // grows from the first ink found. The scan skips the outer row and column on each side, where
    // the border lies.
    QRect box;
    for (int y = 1; y < label.height() - 1; ++y)
        for (int x = 1; x < label.width() - 1; ++x)
            if (label.pixel(x, y) != White) box |= QRect(x, y, 1, 1);
    return box;
}

// Draws one character alone into a single font cell, on White with ink from the palette's
// DarkBlue, at scale 1 with its cap top at CapTop.
QImage Glyph(QChar c) {
    Pixels cell(BitmapFont::CellWidth, BitmapFont::CellHeight, {White, DarkBlue});
    // toStdString gives UTF-8, so å ä ö reach DrawText as two bytes each.
    BitmapFont::DrawText(cell, 0, BitmapFont::CapTop, QString(c).toStdString(), 1);
    // Every cell comes out in the same format and byte layout, which NoTwoCharactersLookAlike
    // relies on when it compares raw bytes.
    return ToImage(cell).convertToFormat(QImage::Format_RGB32);
}

const QString Capitals = "ABCDEFGHIJKLMNOPQRSTUVWXYZÅÄÖ";
const QString Smalls = "abcdefghijklmnopqrstuvwxyzåäö";
const QString Digits = "0123456789";
// The characters the font tests cover: both cases with å ä ö, the digits, and the space and
// punctuation.
const QString Everything = Capitals + Smalls + Digits + " .,!()";

}  // namespace

// Probes the 570 x 400 background at ratio 1. Most marks get a pair of probes, one on the ink and
// one just beside it, so each edge is pinned to an exact pixel. Outlines 1 and 25 both span 34
// pixels, 3 to 36 and 163 to 196. The 5 of 25 starts 7 columns after the 2, one font cell on.
TEST(Pictures, BackgroundHasFrameOutlinesNumbersAndPanel) {
    // clang-format off
    ExpectProbes(Pictures().background, {
        {0, 0, DarkBlue, "frame, top left"},
        {569, 399, DarkBlue, "frame, bottom right"},
        {285, 0, DarkBlue, "frame, top edge"},
        {0, 200, DarkBlue, "frame, left edge"},
        {1, 1, Teal, "field just inside the frame"},
        {568, 398, Teal, "field just inside the far corner"},
        {3, 3, Green, "outline 1, top left"},
        {36, 36, Green, "outline 1, bottom right"},
        {4, 4, Teal, "tile 1 just inside its outline"},
        {2, 2, Teal, "just outside outline 1"},
        {163, 243, Green, "outline 25, top left"},
        {196, 276, Green, "outline 25, bottom right"},
        {197, 277, Teal, "just outside outline 25"},
        {17, 44, Yellow, "top of the 1"},
        {17, 43, Teal, "above the 1"},
        {15, 50, Yellow, "foot of the 1, first ink column"},
        {14, 50, Teal, "first column of the 1's cell"},
        {15, 51, Teal, "below the 1"},
        {176, 284, Yellow, "top of the 2 of 25"},
        {183, 284, Yellow, "top of the 5 of 25, one cell on"},
        {182, 284, Teal, "first column of the 5's cell"},
        {177, 104, Yellow, "top of the 1 of 10"},
        {220, 276, LightRed, "panel outline, top left"},
        {549, 361, LightRed, "panel outline, bottom right"},
        {384, 276, LightRed, "panel outline, top edge"},
        {219, 276, Teal, "left of the panel"},
        {220, 362, Teal, "below the panel"},
        {221, 277, DarkBlue, "panel inside, top left"},
        {548, 360, DarkBlue, "panel inside, bottom right"},
        {227, 283, Yellow, "top of the U of Uppgiften"},
        {227, 282, DarkBlue, "above the U"},
        {226, 283, DarkBlue, "first column of the U's cell"},
        {228, 289, Yellow, "U on the baseline"},
        {228, 290, DarkBlue, "below the U"},
        {235, 290, Yellow, "descender of the first p"},
        {227, 351, Yellow, "top of the p of poäng, line 7"},
        {227, 356, Yellow, "descender of that p"},
        {227, 357, DarkBlue, "below that descender"},
    });
    // clang-format on
}

// Each case names the label it probes by index, so the Å and Ö checks go to labels 22 and 23. The
// lamp's place inside label 0 stays white because the lamp is its own picture.
TEST(Pictures, NameLabelsHaveBorderAndName) {
    const struct {
        int label;
        Probe probe;
    } cases[] = {
        {0, {0, 0, DarkBlue, "border, top left"}},
        {0, {159, 17, DarkBlue, "border, bottom right"}},
        {0, {80, 0, DarkBlue, "border, top edge"}},
        {0, {1, 1, White, "inside, top left"}},
        {0, {158, 16, White, "inside, bottom right"}},
        {0, {12, 8, White, "where the lamp lies"}},
        {0, {30, 6, DarkBlue, "top of the B"}},
        {0, {30, 5, White, "above the B"}},
        {0, {29, 6, White, "first column of the B's cell"}},
        {0, {30, 12, DarkBlue, "foot of the B"}},
        {0, {30, 13, White, "below the B"}},
        {0, {78, 13, DarkBlue, "descender of the g"}},
        {22, {32, 3, DarkBlue, "ring of the Å"}},
        {22, {31, 6, DarkBlue, "top of the Å"}},
        {22, {30, 7, DarkBlue, "left leg of the Å"}},
        {22, {30, 12, DarkBlue, "foot of the Å"}},
        {23, {30, 4, DarkBlue, "dots of the Ö"}},
        {23, {32, 4, White, "between the dots of the Ö"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Names[c.label]);
        ExpectProbes(Pictures().labels[c.label], {c.probe});
    }
}

// For all 25 names: the label is 160 x 18, and the ink starts at column 30. The ink ends on row
// 12, or on row 13 when a descender letter is present. The top is at least row 3, and the right
// edge is before column 158, so one white column stays inside the border at 159.
TEST(Pictures, EveryNameStartsAtColumn30AndSitsOnTheSameLines) {
    for (int k = 0; k < 25; ++k) {
        SCOPED_TRACE(Names[k]);
        const QImage label = Pictures().labels[k];
        // ASSERT ends the test on a wrong size, before InkBox reads places the image lacks.
        ASSERT_EQ(label.size(), QSize(160, 18));
        const QRect ink = InkBox(label);
        // Searches the name's UTF-8 bytes for the plain lowercase descender letters only.
        const bool descends = Names[k].find_first_of("gjpqy") != std::string::npos;
        EXPECT_EQ(ink.left(), 30);
        EXPECT_EQ(ink.bottom(), descends ? 13 : 12);
        EXPECT_GE(ink.top(), 3);
        EXPECT_LT(ink.right(), 158);
    }
}

// Compares each 10 x 10 lamp pixel for pixel with a letter map, where map[y][x] is row y, column
// x. Each letter is looked up in that lamp's own colour table, so the same letter means different
// colours in the two lamps. std::map::at throws on a letter missing from the table, which fails
// the test.
TEST(Pictures, LampsMatchTheirMapsPixelForPixel) {
    const char* const red[10] = {"wwwBBBBwww", "wBBBBBBBBw", "wBLgLBBLDw", "BBgLBBBDDB", "BgLBBBBDDB",
                                 "BBBBBBDLDB", "BBBBDDLLDB", "wBBDDLLDBw", "wBDDDDDBBw", "wwwBBBBwww"};
    const char* const green[10] = {"wwwBBBBwww", "wBBBBBBBBw", "wBLgLBBLDw", "BBgLBBBDDB", "BgLBBBBDDB",
                                   "BBBBBBDLDB", "BBBBDDLLDB", "wBBDDLLDLw", "wBDDDDDLLw", "wwwBBBBwww"};
    const struct {
        const char* name;
        const char* const* map;
        std::map<char, QRgb> colours;
    } lamps[] = {
        {"red",
         red,
         {{'w', White},
          {'B', qRgb(0, 0, 0)},
          {'D', qRgb(170, 0, 0)},
          {'L', qRgb(255, 85, 85)},
          {'g', qRgb(170, 170, 170)}}},
        {"green",
         green,
         {{'w', White}, {'B', qRgb(3, 3, 3)}, {'D', qRgb(3, 171, 3)}, {'L', qRgb(87, 255, 87)}, {'g', White}}},
    };
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(lamps[i].name);
        const QImage lamp = Pictures().lamps[i];
        ASSERT_EQ(lamp.size(), QSize(10, 10));
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 10; ++x)
                EXPECT_EQ(lamp.pixel(x, y), lamps[i].colours.at(lamps[i].map[y][x])) << "(" << x << ", " << y << ")";
    }
}

// The ratio becomes a whole enlargement n: 1.25 gives 1, 1.5 gives 2, 3 gives 3. The image reports
// n as its device-pixel ratio and measures 570n x 400n, so 1140 x 800 at ratio 1.5.
TEST(Pictures, PixelArtIsEnlargedByWholePixelsOnly) {
    const struct {
        qreal dpr;
        int n;
    } cases[] = {{1.0, 1}, {1.25, 1}, {1.5, 2}, {2.0, 2}, {3.0, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dpr);
        const QImage image = BuildPictureSet(Names, c.dpr).background;
        EXPECT_EQ(image.devicePixelRatio(), c.n);
        ASSERT_EQ(image.size(), QSize(570 * c.n, 400 * c.n));
        // The frame pixel (0, 0) and the outline corner (3, 3) each become an
        // n x n block, and their neighbours stay teal right up to the block.
        for (int dy = 0; dy < c.n; ++dy)
            for (int dx = 0; dx < c.n; ++dx) {
                EXPECT_EQ(image.pixel(dx, dy), DarkBlue);
                EXPECT_EQ(image.pixel(3 * c.n + dx, 3 * c.n + dy), Green);
            }
        // (n, n) is the first pixel diagonally past the frame's block, and (4n, 4n) the first past
        // the outline corner's block. Any spread beyond n x n turns one of them from teal.
        EXPECT_EQ(image.pixel(c.n, c.n), Teal);
        EXPECT_EQ(image.pixel(4 * c.n, 4 * c.n), Teal);
    }
}

// The lookup takes the UTF-16 code unit, so å ä ö are asked for by their single codes.
TEST(Font, CoversEveryCharacterOnTheBoard) {
    for (const QChar c : Everything) {
        SCOPED_TRACE(QString(c).toStdString());
        EXPECT_TRUE(BitmapFont::HasGlyph(c.unicode()));
    }
}

// Groups characters by the rows their bodies fill. With CapTop as t, capitals, digits and tall
// lowercase span t to t + 6. Short lowercase such as a span t + 2 to t + 6, and descender letters
// such as g span t + 2 to t + 7.
TEST(Font, LettersAndDigitsShareCapHeightBaselineAndLeftMargin) {
    const int top = BitmapFont::CapTop, baseline = top + 6;
    const struct {
        QString chars;
        int top, bottom;  // rows of the body, marks above it left out
        bool flushLeft;   // first ink in column 1, so a name's ink starts at x = 30
    } groups[] = {
        {Capitals, top, baseline, true},         {Digits, top, baseline, true},
        {"bdfhiklt", top, baseline, false},      {"acemnorsuvwxzåäö", top + 2, baseline, false},
        {"gjpqy", top + 2, baseline + 1, false},
    };
    for (const auto& g : groups) {
        for (const QChar c : g.chars) {
            SCOPED_TRACE(QString(c).toStdString());
            const QImage cell = Glyph(c);
            QRect body;
            // Rows above CapTop are not scanned, so nothing drawn above the cap row counts in the
            // body.
            for (int y = top; y < cell.height(); ++y)
                for (int x = 0; x < cell.width(); ++x)
                    if (cell.pixel(x, y) != White) body |= QRect(x, y, 1, 1);
            // The dots of i j ä ö and the foot of the ring of å share the capitals' top row.
            if (!QString("ijäöå").contains(c)) {
                EXPECT_EQ(body.top(), g.top);
            }
            EXPECT_EQ(body.bottom(), g.bottom);
            EXPECT_GE(body.left(), 1);  // column 0 keeps neighbours apart
            if (g.flushLeft) {
                EXPECT_EQ(body.left(), 1);
            }
        }
    }
}

// Keys a map on each cell's raw bytes. emplace refuses a key already present, and its iterator
// then names the earlier character with the same bitmap.
TEST(Font, NoTwoCharactersLookAlike) {
    std::map<QByteArray, QChar> seen;
    for (const QChar c : Everything) {
        const QImage cell = Glyph(c);
        const QByteArray bits(reinterpret_cast<const char*>(cell.constBits()), cell.sizeInBytes());
        const auto [it, fresh] = seen.emplace(bits, c);
        EXPECT_TRUE(fresh) << QString(c).toStdString() << " looks like " << QString(it->second).toStdString();
    }
}

// At ratio 1 and 2 the arms come rendered with the build, at other ratios
// the set renders them on several threads at once. Either way each picture
// must be what rendering its drawing alone gives now, at 32 x 32, in its
// province's place: a stale or misplaced picture fails here.
TEST(Pictures, ArmsAreEveryDrawingAt32By32InCatalogueOrder) {
    // ArmsResources lists the 25 drawings' resource paths; index k here is checked against
    // arms[k].
    const QStringList drawings = ArmsResources();
    ASSERT_EQ(drawings.size(), 25);
    for (const qreal dpr : {1.0, 1.5, 2.0}) {
        SCOPED_TRACE(dpr);
        const std::array<QImage, 25> arms = BuildArmsPictures(dpr);
        for (int k = 0; k < 25; ++k) {
            SCOPED_TRACE(k);
            QFile file(drawings[k]);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            // deviceIndependentSize divides by the ratio, so at 1.5 the picture must be 48 x 48
            // device pixels to read 32 x 32.
            EXPECT_EQ(arms[k].deviceIndependentSize(), QSizeF(32, 32));
            // QImage equality compares size, format and every pixel. The reference is rendered
            // afresh from the drawing's file at the same ratio.
            EXPECT_EQ(arms[k], RenderArms(file.readAll(), dpr));
        }
    }
}

// A damaged prerendered set must not leave blank tiles: what does not
// unpack is drawn from its SVG, and the log says so.
TEST(Pictures, PrerenderedArmsThatDoNotUnpackAreDrawnAndSaidSo) {
    // A capture-less lambda is what a QtMessageHandler function pointer can hold, so the list it
    // fills is static. Clearing it first keeps a repeated run of the test from counting old
    // messages.
    static QStringList logged;
    logged.clear();
    // The previous handler is put back right after the one call under test. Only messages in the
    // landskap.pictures category are kept.
    const QtMessageHandler before =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext& where, const QString& text) {
            if (QLatin1String(where.category) == QLatin1String("landskap.pictures")) logged << text;
        });
    const QByteArray whole = QResource(":/arms1x.pixels").uncompressedData();
    ASSERT_FALSE(whole.isEmpty());
    // Gives only the first half of the prerendered data at ratio 1, so it is cut off part way.
    const std::array<QImage, 25> arms = ArmsFromPrerendered(whole.left(whole.size() / 2), 1);
    qInstallMessageHandler(before);
    const QStringList drawings = ArmsResources();
    // Each of the 25 must equal a fresh rendering from its drawing, whichever way it was made.
    for (int k = 0; k < 25; ++k) {
        QFile file(drawings[k]);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(arms[k], RenderArms(file.readAll(), 1)) << k;
    }
    // Exactly one message for the whole set, not one per picture.
    ASSERT_EQ(logged.size(), 1);
    EXPECT_TRUE(logged[0].contains("do not unpack")) << logged[0].toStdString();
}

// An index is one byte; a 257th colour must not wrap round to the first.
TEST(Pictures, PaletteRefusesA257thColour) {
    // The palette starts empty, so IndexOf adds each new colour at the next index: red levels 0 to
    // 255 take indices 0 to 255.
    Pixels picture(1, 1, {});
    for (int c = 0; c < 256; ++c) EXPECT_EQ(picture.IndexOf(Rgb(c, 0, 0)), c);
    EXPECT_EQ(picture.IndexOf(Rgb(255, 0, 0)), 255);  // one it has
    // With 256 colours held, a colour not yet in the palette throws length_error.
    EXPECT_THROW(picture.IndexOf(Rgb(0, 1, 0)), std::length_error);
    // The refused colour is not added, so the palette stays at 256 entries.
    EXPECT_EQ(picture.palette.size(), 256u);
}

// The web page shows the pixel art as PNGs made in memory: every pixel, its
// alpha included, must come back as drawn. The board is larger than one
// stored block of 65535 bytes, a caption's ground is transparent.
TEST(Png, DecodesToThePixelsDrawn) {
    const std::pair<const char*, Pixels> cases[] = {{"board", BoardArt::Background()},
                                                    {"caption", CaptionFont::Picture("Poäng 25", Rgb(255, 255, 0))},
                                                    {"one pixel", Pixels(1, 1, {Rgb(1, 2, 3)})}};
    for (const auto& [what, picture] : cases) {
        // DataUrl puts base64 text after the MIME-type prefix. The test strips the prefix and
        // decodes with AbortOnBase64DecodingErrors, so a bad character is not passed over.
        const std::string url = Png::DataUrl("image/png", Png::Encode(picture));
        const std::string prefix = "data:image/png;base64,";
        ASSERT_EQ(url.substr(0, prefix.size()), prefix) << what;
        const QByteArray bytes = QByteArray::fromBase64(QByteArray::fromStdString(url.substr(prefix.size())),
                                                        QByteArray::AbortOnBase64DecodingErrors);
        // The decoded bytes must equal a second call to Encode, so the URL carries them unchanged.
        ASSERT_EQ(bytes.toStdString(), Png::Encode(picture)) << what;
        // Both sides go to ARGB32 before comparing, so the check is on colour and alpha and not on
        // the format each loader picks.
        const QImage decoded = QImage::fromData(bytes, "PNG").convertToFormat(QImage::Format_ARGB32);
        const QImage drawn = ToImage(picture).convertToFormat(QImage::Format_ARGB32);
        ASSERT_FALSE(decoded.isNull()) << what;
        EXPECT_EQ(decoded, drawn) << what;
    }
}
