// SPDX-FileCopyrightText: 2026 The Landskap developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "arms_pictures.h"
#include "arms.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <algorithm>
#include <cmath>

QByteArray Drawing(int province) {
    QFile file(ArmsResources().value(province));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray Without(const QByteArray& svg, const std::function<bool(const QString& id)>& leaveOut) {
    QByteArray out;
    QXmlStreamReader reader(svg);
    QXmlStreamWriter writer(&out);
    int skipping = 0;  // depth inside a left-out element
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement() && (skipping > 0 || leaveOut(reader.attributes().value("id").toString()))) {
            ++skipping;
        } else if (reader.isEndElement() && skipping > 0) {
            --skipping;
        } else if (skipping == 0) {
            writer.writeCurrentToken(reader);
        }
    }
    return reader.hasError() ? QByteArray() : out;
}

QImage RenderOnNothing(const QByteArray& svg, int size) {
    QSvgRenderer renderer(svg);
    if (!renderer.isValid()) return {};
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
}

Plane Blur(const Plane& plane, int n, double sigma) {
    const int reach = int(std::ceil(3 * sigma));
    std::vector<double> kernel(2 * reach + 1);
    double sum = 0;
    for (int i = -reach; i <= reach; ++i) sum += kernel[i + reach] = std::exp(-i * i / (2 * sigma * sigma));
    for (double& k : kernel) k /= sum;
    const auto pass = [&](const Plane& from, int dx, int dy) {
        Plane to(from.size());
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x) {
                double v = 0;
                for (int i = -reach; i <= reach; ++i)
                    v += kernel[i + reach] *
                         from[std::clamp(y + i * dy, 0, n - 1) * n + std::clamp(x + i * dx, 0, n - 1)];
                to[y * n + x] = v;
            }
        return to;
    };
    return pass(pass(plane, 1, 0), 0, 1);
}

namespace {

Lab LabOfLinear(const double lin[3]) {
    const double xyz[3] = {(0.4124 * lin[0] + 0.3576 * lin[1] + 0.1805 * lin[2]) / 0.95047,
                           0.2126 * lin[0] + 0.7152 * lin[1] + 0.0722 * lin[2],
                           (0.0193 * lin[0] + 0.1192 * lin[1] + 0.9505 * lin[2]) / 1.08883};
    double f[3];
    for (int ch = 0; ch < 3; ++ch)
        f[ch] = xyz[ch] > 216.0 / 24389 ? std::cbrt(xyz[ch]) : (24389.0 / 27 * xyz[ch] + 16) / 116;
    return {116 * f[1] - 16, 500 * (f[0] - f[1]), 200 * (f[1] - f[2])};
}

Lab LabOfSrgb(const double srgb[3]) {
    double lin[3];
    for (int ch = 0; ch < 3; ++ch) {
        const double v = srgb[ch] / 255;
        lin[ch] = v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    }
    return LabOfLinear(lin);
}

}  // namespace

Lab LabOf(QColor colour) {
    const double srgb[3] = {double(colour.red()), double(colour.green()), double(colour.blue())};
    return LabOfSrgb(srgb);
}

std::vector<Lab> Seen(const QImage& arms) {
    const int n = arms.width();
    Plane channels[3];
    for (Plane& c : channels) c.resize(n * n);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            const QRgb c = arms.pixel(x, y);
            channels[0][y * n + x] = qRed(c);
            channels[1][y * n + x] = qGreen(c);
            channels[2][y * n + x] = qBlue(c);
        }
    for (Plane& c : channels) c = Blur(c, n, 0.7);
    std::vector<Lab> lab(n * n);
    for (int i = 0; i < n * n; ++i) {
        const double srgb[3] = {channels[0][i], channels[1][i], channels[2][i]};
        lab[i] = LabOfSrgb(srgb);
    }
    return lab;
}
