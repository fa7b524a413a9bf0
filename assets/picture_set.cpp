// SPDX-FileCopyrightText: 2026 The Landskap developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "picture_set.h"

#include "arms.h"
#include "bitmap_font.h"

#include <QFile>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <numeric>
#include <thread>
#include <vector>

namespace {

const QRgb Teal = qRgb(0, 170, 170);
const QRgb DarkBlue = qRgb(0, 0, 170);
const QRgb Yellow = qRgb(255, 255, 85);
const QRgb Green = qRgb(85, 255, 85);
const QRgb LightRed = qRgb(255, 85, 85);
const QRgb White = qRgb(255, 255, 255);

// Shown exactly as written, the missing space after "text." and the two
// spaces before "Lycka" included.
const char* const PanelLines[7] = {
    "Uppgiften är att placera bild och text",
    "på rätt plats. Du klickar på den bild",
    "Du vill testa och sedan på texten.",
    "Bilden försvinner och grön lampa tänds",
    "för vald text.När alla bilderna (25 st)",
    "är klara sker utvärdering, sluttid och",
    "poäng visas.  Lycka till !.",
};

// The lamp as a map: w white, B black, D dark, L light, g highlight. The two
// lamps share it and differ in the colours these letters stand for.
const char* const LampMap[10] = {
    "wwwBBBBwww",
    "wBBBBBBBBw",
    "wBLgLBBLDw",
    "BBgLBBBDDB",
    "BgLBBBBDDB",
    "BBBBBBDLDB",
    "BBBBDDLLDB",
    "wBBDDLLDBw",
    "wBDDDDDBBw",
    "wwwBBBBwww",
};

struct LampColours {
    QRgb black, dark, light, highlight;
};

// The background and the labels are flat pixel art in a few colours: they
// are kept as indexed pictures, a quarter of the memory of full colour, and
// drawn straight from the colour table.
enum BoardColour : uchar { TealIndex, DarkBlueIndex, YellowIndex, GreenIndex, LightRedIndex, WhiteIndex };

QImage Blank(int width, int height, uchar colour) {
    QImage image(width, height, QImage::Format_Indexed8);
    image.setColorTable({Teal, DarkBlue, Yellow, Green, LightRed, White});
    image.fill(colour);
    return image;
}

void FillRect(QImage& image, int left, int top, int width, int height, uchar colour) {
    for (int y = top; y < top + height; ++y) std::fill_n(image.scanLine(y) + left, width, colour);
}

// A one-pixel outline whose corners (left, top) and (right, bottom) are both
// part of it.
void Outline(QImage& image, int left, int top, int right, int bottom, uchar colour) {
    const int width = right - left + 1, height = bottom - top + 1;
    FillRect(image, left, top, width, 1, colour);
    FillRect(image, left, bottom, width, 1, colour);
    FillRect(image, left, top, 1, height, colour);
    FillRect(image, right, top, 1, height, colour);
}

QImage Background() {
    QImage image = Blank(570, 400, TealIndex);
    Outline(image, 0, 0, 569, 399, DarkBlueIndex);
    for (int r = 0; r < 5; ++r) {
        for (int c = 0; c < 5; ++c) {
            // Each outline sits one pixel outside the 32 x 32 tile at (4 + 40c, 4 + 60r).
            Outline(image, 3 + 40 * c, 3 + 60 * r, 36 + 40 * c, 36 + 60 * r, GreenIndex);
            // Left-aligned: "10" to "25" reach one cell further right than "1" to "9".
            BitmapFont::DrawText(image, 14 + 40 * c, 44 + 60 * r, QString::number(5 * r + c + 1), YellowIndex);
        }
    }
    Outline(image, 220, 276, 549, 361, LightRedIndex);
    FillRect(image, 221, 277, 549 - 221, 361 - 277, DarkBlueIndex);
    for (int line = 0; line < 7; ++line)
        BitmapFont::DrawText(image, 226, 283 + 11 * line, QString::fromUtf8(PanelLines[line]), YellowIndex);
    return image;
}

QImage NameLabel(const std::string& name) {
    QImage image = Blank(160, 18, DarkBlueIndex);
    FillRect(image, 1, 1, 158, 16, WhiteIndex);
    // Cells from x = 29; the lamp covers (7, 4) to (16, 13) to the left of them.
    BitmapFont::DrawText(image, 29, 6, QString::fromStdString(name), DarkBlueIndex);
    return image;
}

QImage Lamp(const LampColours& colours) {
    QImage image(10, 10, QImage::Format_RGB32);
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 10; ++x) {
            QRgb colour = White;
            switch (LampMap[y][x]) {
            case 'B': colour = colours.black; break;
            case 'D': colour = colours.dark; break;
            case 'L': colour = colours.light; break;
            case 'g': colour = colours.highlight; break;
            }
            image.setPixel(x, y, colour);
        }
    }
    return image;
}

QImage RedLamp() {
    return Lamp({qRgb(0, 0, 0), qRgb(170, 0, 0), LightRed, qRgb(170, 170, 170)});
}

QImage GreenLamp() {
    QImage image = Lamp({qRgb(3, 3, 3), qRgb(3, 171, 3), qRgb(87, 255, 87), White});
    // The lit crescent reaches three pixels further into the lower-right rim.
    for (const QPoint p : {QPoint(8, 7), QPoint(7, 8), QPoint(8, 8)}) image.setPixel(p, qRgb(87, 255, 87));
    return image;
}

// Pixel art is enlarged by whole pixels only: a fractional ratio would smear
// one-pixel lines over two device pixels.
int WholeRatio(qreal dpr) {
    return std::max(1, int(std::lround(dpr)));
}

// Nearest neighbour by hand, so no pixel is ever blended with its neighbour.
template <typename Pixel>
void EnlargeInto(const QImage& image, QImage& big, int n) {
    for (int y = 0; y < image.height(); ++y) {
        const auto* from = reinterpret_cast<const Pixel*>(image.constScanLine(y));
        auto* to = reinterpret_cast<Pixel*>(big.scanLine(y * n));
        for (int x = 0; x < image.width(); ++x) std::fill_n(to + x * n, n, from[x]);
        for (int i = 1; i < n; ++i) std::memcpy(big.scanLine(y * n + i), to, big.bytesPerLine());
    }
}

QImage Enlarged(QImage image, int n) {
    if (n > 1) {
        QImage big(image.width() * n, image.height() * n, image.format());
        big.setColorTable(image.colorTable());
        if (image.depth() == 8) EnlargeInto<uchar>(image, big, n);
        else EnlargeInto<QRgb>(image, big, n);
        image = std::move(big);
    }
    image.setDevicePixelRatio(n);
    return image;
}

}  // namespace

PictureSet BuildPictureSet(const std::array<std::string, 25>& names, qreal dpr) {
    PictureSet set = BuildBoardPictures(names, dpr);
    set.arms = BuildArmsPictures(dpr);
    return set;
}

PictureSet BuildBoardPictures(const std::array<std::string, 25>& names, qreal dpr) {
    const int n = WholeRatio(dpr);
    PictureSet set;
    set.background = Enlarged(Background(), n);
    for (int k = 0; k < 25; ++k) set.labels[k] = Enlarged(NameLabel(names[k]), n);
    set.lamps[0] = Enlarged(RedLamp(), n);
    set.lamps[1] = Enlarged(GreenLamp(), n);
    set.ratio = dpr;
    return set;
}

// Each thread takes the next drawing nobody has taken, the largest first,
// so no thread is left with a long one while the others wait.
std::array<QImage, 25> BuildArmsPictures(qreal dpr) {
    const QStringList paths = ArmsResources();
    std::array<QByteArray, 25> drawings;
    for (int k = 0; k < 25 && k < paths.size(); ++k) {
        QFile file(paths[k]);
        if (file.open(QIODevice::ReadOnly)) drawings[k] = file.readAll();
    }
    std::array<int, 25> order;
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return drawings[a].size() > drawings[b].size(); });
    std::array<QImage, 25> images;
    std::atomic<int> next = 0;
    const auto render = [&] {
        for (int i = next++; i < 25; i = next++)
            if (!drawings[order[i]].isEmpty()) images[order[i]] = RenderArms(drawings[order[i]], dpr);
    };
    std::vector<std::thread> helpers(std::clamp(int(std::thread::hardware_concurrency()) - 1, 0, 24));
    for (std::thread& helper : helpers) helper = std::thread(render);
    render();
    for (std::thread& helper : helpers) helper.join();
    return images;
}
