// SPDX-FileCopyrightText: 2026 The Landskap developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pixel_art/caption_font.h"
#include "game_icon.h"
#include "host/caption_button.h"
#include "host/caption_label.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <gtest/gtest.h>

#include <map>

namespace {

// Every text the captions, the buttons and the values can show.
const char* const Texts[] = {"Tidvisning", "Sluttid", "Info",       "Poäng",    "Antal rätt",
                             "Start",      "Avsluta", "0123456789", "00:00:00", "546:07"};

QRect Rect(const CaptionFont::Run& run) { return {run.x, run.y, run.width, 1}; }

QRect InkBox(const QString& text) {
    QRect box;
    for (const CaptionFont::Run& run : CaptionFont::Ink(text.toStdString())) box |= Rect(run);
    return box;
}

TEST(CaptionFont, CoversEveryTextTheWindowShows) {
    for (const char* text : Texts) {
        for (const QChar c : QString::fromUtf8(text)) {
            SCOPED_TRACE(QString(c).toStdString());
            EXPECT_TRUE(CaptionFont::HasGlyph(c.unicode()));
        }
    }
}

TEST(CaptionFont, LettersAndDigitsShareCapHeightAndBaseline) {
    const struct {
        const char* chars;
        int top, bottom;  // line rows of the ink
    } groups[] = {
        {"AIPST0123456789", 2, 9},
        {"dfl", 2, 9},
        {"anorsuv", 4, 9},
        {"t", 3, 9},
        {"g", 4, 11},
        {"iä", 2, 9},  // their dots stand in the capitals' top row
        {":", 4, 9},
    };
    for (const auto& g : groups) {
        for (const QChar c : QString::fromUtf8(g.chars)) {
            SCOPED_TRACE(QString(c).toStdString());
            const QRect box = InkBox(QString(c));
            EXPECT_EQ(box.top(), g.top);
            EXPECT_EQ(box.bottom(), g.bottom);
            EXPECT_EQ(box.left(), 0);
            EXPECT_EQ(CaptionFont::Width(QString(c).toStdString()), box.width() + 1);  // one blank column after
        }
    }
}

// The design sizes its value labels for the platform's small font: the
// captions must fit them and keep clear of their neighbours.
TEST(CaptionFont, TextsFitTheirPlacesOnTheBoard) {
    // clang-format off
    const struct { const char* text; int room; const char* where; } cases[] = {
        {"00:00:00", 49, "TimeShow, 49 wide"},
        {"Poäng", 41, "Pointlbl, 41 wide"},
        {"Tidvisning", 122 - 4, "TimeShowlbl, up to Infolbl"},
        {"Antal rätt", 220 - 64, "Rättlbl, up to the panel"},
        {"Avsluta", 49 - 8, "ExitMe, inside its frame"},
        {"Start", 49 - 8, "Start, inside its frame"},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        EXPECT_LE(CaptionFont::Width(c.text), c.room);
    }
}

TEST(CaptionFont, NoTwoCharactersLookAlike) {
    std::map<std::vector<std::array<int, 4>>, QChar> seen;
    for (const QChar c : QString::fromUtf8("0123456789:AIPSTadfgilnorstuvä")) {
        std::vector<std::array<int, 4>> runs;
        for (const CaptionFont::Run& r : CaptionFont::Ink(QString(c).toStdString()))
            runs.push_back({r.x, r.y, r.width, 1});
        const auto [it, fresh] = seen.emplace(runs, c);
        EXPECT_TRUE(fresh) << QString(c).toStdString() << " looks like " << QString(it->second).toStdString();
    }
}

// Whole pixels at any whole ratio: each pixel of ink becomes an n x n block
// of the label's colour, and what lies between the ink stays untouched.
TEST(CaptionLabel, DrawsItsTextInWholePixelsOfItsColour) {
    QWidget parent;
    CaptionLabel label("00:00:00", &parent);
    QPalette palette = label.palette();
    palette.setColor(QPalette::WindowText, QColor(255, 255, 0));
    label.setPalette(palette);
    label.adjustSize();
    EXPECT_EQ(label.size(), QSize(CaptionFont::Width("00:00:00"), CaptionFont::LineHeight));
    for (const int n : {1, 2, 3}) {
        SCOPED_TRACE(n);
        QImage shown(label.size() * n, QImage::Format_RGB32);
        shown.setDevicePixelRatio(n);
        shown.fill(Qt::black);
        label.render(&shown, {}, {}, QWidget::DrawChildren);
        QImage expected(label.size(), QImage::Format_RGB32);
        expected.fill(Qt::black);
        for (const CaptionFont::Run& run : CaptionFont::Ink("00:00:00"))
            QPainter(&expected).fillRect(Rect(run), QColor(255, 255, 0));
        EXPECT_EQ(shown.convertToFormat(QImage::Format_RGB32),
                  expected.scaled(expected.size() * n).convertToFormat(QImage::Format_RGB32));
    }
}

// The caption sits in the middle of the button's face, in the button text
// colour, over whatever the style draws.
TEST(CaptionButton, ShowsItsCaptionCentred) {
    QWidget parent;
    CaptionButton button("Avsluta", &parent);
    button.setGeometry(0, 0, 49, 25);
    const QImage shown = button.grab().toImage();
    const QColor text = button.palette().color(QPalette::ButtonText);
    const QRect ink = InkBox("Avsluta");
    const QPoint at((49 - ink.width()) / 2, (25 - CaptionFont::LineHeight) / 2);
    EXPECT_EQ(at, QPoint(8, 6));
    for (const CaptionFont::Run& run : CaptionFont::Ink("Avsluta"))
        for (int x = run.x; x < run.x + run.width; ++x) EXPECT_EQ(shown.pixelColor(at + QPoint(x, run.y)), text);
    EXPECT_NE(shown.pixelColor(at + QPoint(1, 2)), text);  // between the strokes of the A
}

// The window's icon is painted in code; the desktop takes icon.svg. They
// must stay one drawing.
TEST(GameIcon, IsTheDrawingOfIconSvg) {
    QFile file(ICON_SVG);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QSvgRenderer svg(file.readAll());
    ASSERT_TRUE(svg.isValid());
    QImage drawn(128, 128, QImage::Format_ARGB32_Premultiplied);
    drawn.fill(Qt::transparent);
    QPainter painter(&drawn);
    svg.render(&painter);
    painter.end();
    const QImage painted = GameIconImage(128);
    int differing = 0;
    for (int y = 0; y < 128; ++y)
        for (int x = 0; x < 128; ++x) {
            const QRgb a = drawn.pixel(x, y), b = painted.pixel(x, y);
            const int d = std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                    std::abs(qBlue(a) - qBlue(b)), std::abs(qAlpha(a) - qAlpha(b))});
            differing += d > 24;
        }
    EXPECT_LT(differing, 128 * 128 / 200);  // anti-aliased edges may round apart
    EXPECT_EQ(GameIcon().availableSizes(), (QList<QSize>{{16, 16}, {32, 32}, {48, 48}, {64, 64}}));
}

}  // namespace
