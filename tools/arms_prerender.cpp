// Renders the coats of arms at build time, at the device pixel ratios most
// screens have, so the game shows them at its first Start without loading
// the SVG renderer:
//
//   arms_prerender OUT_FOLDER RATIO SVG...
//
// writes OUT_FOLDER/NN.png for each drawing, pixel for pixel what RenderArms
// gives at that ratio.
#include "arms.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <cstdio>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 4) {
        std::fprintf(stderr, "usage: arms_prerender OUT_FOLDER RATIO SVG...\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const qreal ratio = QString::fromLatin1(argv[2]).toDouble();
    for (int i = 3; i < argc; ++i) {
        QFile svg(QString::fromLocal8Bit(argv[i]));
        const QImage image = svg.open(QIODevice::ReadOnly) ? RenderArms(svg.readAll(), ratio) : QImage();
        const QString out = folder + "/" + QFileInfo(svg.fileName()).fileName().left(2) + ".png";
        if (image.isNull() || !image.save(out, "PNG")) {
            std::fprintf(stderr, "arms_prerender: cannot render %s to %s\n", argv[i], qPrintable(out));
            return 1;
        }
    }
    return 0;
}
