// SPDX-FileCopyrightText: 2026 The Landskap developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Renders the coats of arms at build time, at a device pixel ratio most
// screens have, so the game shows them at its first Start without loading
// the SVG renderer or any image decoder:
//
//   arms_prerender OUT_FILE RATIO SVG...
//
// writes the pictures one after the other, pixel for pixel what RenderArms
// gives at that ratio, each as its colour count (2 bytes, little-endian),
// its colours (4 bytes each, 0xAARRGGBB little-endian) and one byte a pixel
// indexing them, row by row. An arms picture has at most 256 colours.
#include "arms.h"

#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <cstdio>

namespace {

void Put(QByteArray& out, quint32 value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.append(char(value >> (8 * i)));
}

bool Append(QByteArray& out, const QImage& image) {
    QHash<QRgb, int> index;
    QByteArray pixels;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb colour = image.pixel(x, y);
            const auto found = index.constFind(colour);
            const int i = found != index.constEnd() ? *found : int(index.size());
            if (i == index.size()) index.insert(colour, i);
            pixels.append(char(i));
        }
    }
    if (index.size() > 256) return false;
    std::vector<QRgb> colours(index.size());
    for (auto it = index.constBegin(); it != index.constEnd(); ++it) colours[it.value()] = it.key();
    Put(out, quint32(colours.size()), 2);
    for (QRgb c : colours) Put(out, c, 4);
    out += pixels;
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 4) {
        std::fprintf(stderr, "usage: arms_prerender OUT_FILE RATIO SVG...\n");
        return 2;
    }
    const qreal ratio = QString::fromLatin1(argv[2]).toDouble();
    QByteArray out;
    for (int i = 3; i < argc; ++i) {
        QFile svg(QString::fromLocal8Bit(argv[i]));
        const QImage image = svg.open(QIODevice::ReadOnly) ? RenderArms(svg.readAll(), ratio) : QImage();
        if (image.isNull() || !Append(out, image)) {
            std::fprintf(stderr, "arms_prerender: cannot render %s\n", argv[i]);
            return 1;
        }
    }
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::WriteOnly) || file.write(out) != out.size()) {
        std::fprintf(stderr, "arms_prerender: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
