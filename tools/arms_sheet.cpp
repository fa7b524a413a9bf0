// SPDX-FileCopyrightText: 2026 The Landskap developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes a contact sheet of the coats of arms: every drawing at 32 px and at
// 128 px, captioned with its file name, so the set can be judged side by side.
//
//   arms_sheet OUT.png [FOLDER]
//
// Without FOLDER it shows the drawings built into the program; with it, the
// SVG files in FOLDER as they are now, so a drawing can be checked without a
// rebuild.
#include "arms.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <cstdio>

namespace {

QStringList Sources(int argc, char** argv) {
    if (argc < 3) return ArmsResources();
    QStringList paths;
    const QDir dir(QString::fromLocal8Bit(argv[2]));
    for (const QString& name : dir.entryList({"*.svg"}, QDir::Files, QDir::Name)) paths << dir.filePath(name);
    return paths;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: arms_sheet OUT.png [FOLDER]\n");
        return 2;
    }
    const QStringList paths = Sources(argc, argv);
    const int columns = 5, cellW = 180, cellH = 200;
    const int rows = (int(paths.size()) + columns - 1) / columns;
    QImage sheet(columns * cellW, rows * cellH, QImage::Format_RGB32);
    sheet.fill(QColor(224, 224, 224));
    QPainter painter(&sheet);
    for (int i = 0; i < paths.size(); ++i) {
        QFile file(paths[i]);
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "cannot read %s\n", qPrintable(paths[i]));
            return 1;
        }
        const QByteArray svg = file.readAll();
        const QImage small = RenderArms(svg, 1.0), large = RenderArms(svg, 1.0, 128);
        if (small.isNull() || large.isNull()) {
            std::fprintf(stderr, "%s does not render\n", qPrintable(paths[i]));
            return 1;
        }
        const int x = (i % columns) * cellW, y = (i / columns) * cellH;
        painter.drawImage(x + 8, y + 8, small);
        painter.drawImage(x + 44, y + 8, large);
        painter.setPen(Qt::black);
        painter.drawText(QRect(x, y + 140, cellW, 40), Qt::AlignHCenter | Qt::AlignTop,
                         QFileInfo(paths[i]).completeBaseName());
    }
    painter.end();
    if (!sheet.save(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
