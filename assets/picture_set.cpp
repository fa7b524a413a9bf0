// SPDX-FileCopyrightText: 2026 The Landskap developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "picture_set.h"

#include "arms.h"
#include "board_art.h"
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

namespace {

// At ratio 1 and 2 the arms were rendered when the program was built (see
// tools/arms_prerender.cpp for the layout); they only need their colours
// looked up, a fraction of drawing or even decoding them.
std::array<QImage, 25> PrerenderedArms(int ratio) {
    const QByteArray data = QResource(QString(":/arms%1x.pixels").arg(ratio)).uncompressedData();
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

// Each thread takes the next drawing nobody has taken, the largest first,
// so no thread is left with a long one while the others wait.
std::array<QImage, 25> BuildArmsPictures(qreal dpr) {
    if (dpr == 1 || dpr == 2) return PrerenderedArms(int(dpr));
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
