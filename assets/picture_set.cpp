// SPDX-FileCopyrightText: 2026 The Landskap developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "picture_set.h"

#include "arms.h"
#include "pixel_art/board_art.h"
#include "qt_pixels.h"

#include <QFile>
#include <QResource>
#include <algorithm>
#include <atomic>
#include <numeric>
#include <thread>
#include <vector>

PictureSet BuildPictureSet(const std::array<std::string, 25>& names, qreal dpr) {
    PictureSet set = BuildBoardPictures(names, dpr);
    set.arms = BuildArmsPictures(dpr);
    set.armsMade = true;
    return set;
}

PictureSet BuildBoardPictures(const std::array<std::string, 25>& names, qreal dpr) {
    const int n = WholeRatio(dpr);
    PictureSet set;
    set.background = ToImage(BoardArt::Background(), n);
    for (int k = 0; k < 25; ++k) set.labels[k] = ToImage(BoardArt::NameLabel(names[k]), n);
    set.lamps[0] = ToImage(BoardArt::Lamp(false), n);
    set.lamps[1] = ToImage(BoardArt::Lamp(true), n);
    set.ratio = dpr;
    return set;
}

Q_LOGGING_CATEGORY(lcPictures, "landskap.pictures")

namespace {

// Renders the drawings of the provinces in `which` into `images`. Each
// thread takes the next drawing nobody has taken, the largest first, so no
// thread is left with a long one while the others wait.
void RenderArmsInto(std::array<QImage, 25>& images, std::vector<int> which, qreal dpr) {
    const QStringList paths = ArmsResources();
    std::array<QByteArray, 25> drawings;
    for (const int k : which) {
        QFile file(paths.value(k));
        if (file.open(QIODevice::ReadOnly)) drawings[k] = file.readAll();
    }
    std::stable_sort(which.begin(), which.end(), [&](int a, int b) { return drawings[a].size() > drawings[b].size(); });
    std::atomic<std::size_t> next = 0;
    const auto render = [&] {
        for (std::size_t i = next++; i < which.size(); i = next++)
            if (!drawings[which[i]].isEmpty()) images[which[i]] = RenderArms(drawings[which[i]], dpr);
    };
    std::vector<std::thread> helpers(std::clamp(int(std::thread::hardware_concurrency()) - 1, 0, 24));
    for (std::thread& helper : helpers) helper = std::thread(render);
    render();
    for (std::thread& helper : helpers) helper.join();
    for (const int k : which)
        if (images[k].isNull())
            qCWarning(lcPictures) << "The arms of province" << k << "do not render; its tile stays blank";
}

// The layout tools/arms_prerender.cpp writes: for each province, the number
// of colours (2 bytes), the colours (4 bytes each) and one byte a pixel.
// Pictures past the end of the data stay null.
std::array<QImage, 25> UnpackArms(const QByteArray& data, int ratio) {
    const auto* at = reinterpret_cast<const uchar*>(data.constData());
    const auto* end = at + data.size();
    const auto number = [&](int bytes) {
        quint32 value = 0;
        for (int i = 0; i < bytes; ++i) value |= quint32(at[i]) << (8 * i);
        at += bytes;
        return value;
    };
    const int side = 32 * ratio;
    std::array<QImage, 25> images;
    for (QImage& image : images) {
        if (end - at < 2) break;
        QList<QRgb> colours(number(2));
        if (end - at < 4 * colours.size() + side * side) break;
        for (QRgb& colour : colours) colour = number(4);
        image = QImage(side, side, QImage::Format_RGB32);
        for (int y = 0; y < side; ++y) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < side; ++x) line[x] = colours.value(*at++);
        }
        image.setDevicePixelRatio(ratio);
    }
    return images;
}

}  // namespace

// At ratio 1 and 2 the arms were rendered when the program was built; they
// only need their colours looked up, a fraction of drawing or even decoding
// them.
std::array<QImage, 25> ArmsFromPrerendered(const QByteArray& data, int ratio) {
    std::array<QImage, 25> images = UnpackArms(data, ratio);
    std::vector<int> missing;
    for (int k = 0; k < 25; ++k)
        if (images[k].isNull()) missing.push_back(k);
    if (!missing.empty()) {
        qCWarning(lcPictures) << "The arms prerendered at ratio" << ratio << "do not unpack for" << missing.size()
                              << "provinces; drawing those from their SVGs";
        RenderArmsInto(images, missing, ratio);
    }
    return images;
}

std::array<QImage, 25> BuildArmsPictures(qreal dpr) {
    if (dpr == 1 || dpr == 2)
        return ArmsFromPrerendered(QResource(QString(":/arms%1x.pixels").arg(int(dpr))).uncompressedData(), int(dpr));
    std::array<QImage, 25> images;
    std::vector<int> all(25);
    std::iota(all.begin(), all.end(), 0);
    RenderArmsInto(images, all, dpr);
    return images;
}
