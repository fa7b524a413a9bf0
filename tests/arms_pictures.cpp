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
#include <limits>

QByteArray Drawing(int province) {
    // For a province outside the resource list, value() gives an empty path, so the open fails and
    // the result is an empty array, as it is for any file that cannot be read.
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
        // Once inside a left-out element, every nested start deepens the count whatever its id, so
        // leaveOut is asked only about elements outside one; text and comments inside are dropped
        // along with it.
        if (reader.isStartElement() && (skipping > 0 || leaveOut(reader.attributes().value("id").toString()))) {
            ++skipping;
        } else if (reader.isEndElement() && skipping > 0) {
            // The end tag at depth one closes the left-out element itself, so it is not written
            // either and the writer's tags stay balanced.
            --skipping;
        } else if (skipping == 0) {
            writer.writeCurrentToken(reader);
        }
    }
    // A parse error gives an empty result rather than the part of the document written before the
    // error.
    return reader.hasError() ? QByteArray() : out;
}

QImage RenderOnNothing(const QByteArray& svg, int size) {
    QSvgRenderer renderer(svg);
    if (!renderer.isValid()) return {};
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined data, so the fill gives every pixel the drawing does not touch
    // an alpha of 0.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // With no target rectangle, the renderer fits the drawing's view box to the whole painter
    // device, so size scales the whole drawing.
    renderer.render(&painter);
    return image;
}

QImage RenderElement(const QByteArray& svg, const QString& id, double perUnit) {
    QSvgRenderer renderer(svg);
    if (!renderer.isValid() || !renderer.elementExists(id)) return {};
    const QRectF bounds = renderer.boundsOnElement(id);
    // Rounding up keeps the whole element: bounds 10.3 units wide at 4 pixels a unit give 41.2, so
    // the image has 42 columns and the last is partly empty.
    QImage image(int(std::ceil(bounds.width() * perUnit)), int(std::ceil(bounds.height() * perUnit)),
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // The target starts at the origin, so the element's top-left corner lands on pixel (0, 0)
    // whatever its place in the drawing.
    renderer.render(&painter, id, QRectF(0, 0, bounds.width() * perUnit, bounds.height() * perUnit));
    return image;
}

Plane Blur(const Plane& plane, int n, double sigma) {
    // The kernel reaches three sigmas each way: at sigma 0.7 the reach is ceil(2.1) = 3, so there
    // are seven taps, and at sigma 3 there are 19.
    const int reach = int(std::ceil(3 * sigma));
    std::vector<double> kernel(2 * reach + 1);
    double sum = 0;
    for (int i = -reach; i <= reach; ++i) sum += kernel[i + reach] = std::exp(-i * i / (2 * sigma * sigma));
    // Dividing by the sum makes the weights add up to 1, so a plane of one value comes out
    // unchanged.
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
    // A horizontal pass followed by a vertical one gives the same result as the two-dimensional
    // Gaussian, at 2(2·reach+1) taps a pixel instead of the square of that.
    return pass(pass(plane, 1, 0), 0, 1);
}

namespace {

Lab LabOfLinear(const double lin[3]) {
    // X and Z are divided by those of the D65 white, so linear white (1, 1, 1) gives f of about 1
    // in each channel and a lightness of 100.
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
        // This decodes the sRGB transfer curve into linear light.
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
    // Only the width is read: the picture is taken to be square, n by n.
    const int n = arms.width();
    Plane channels[3];
    for (Plane& c : channels) c.resize(n * n);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            // qRed, qGreen and qBlue read the colour channels only; alpha plays no part here.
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

namespace {

// The squared distance transform of one row or column in place (Felzenszwalb
// and Huttenlocher): f[q] becomes the least (q - p)^2 + f[p] over all p.
void LowerEnvelope(std::vector<double>& f) {
    const int n = int(f.size());
    std::vector<int> at(n);
    std::vector<double> from(n + 1), d(n);
    // This is where the parabolas rooted at q and at p are equal: to its right, q's parabola is
    // the lower one.
    const auto meet = [&](int q, int p) { return ((f[q] + q * q) - (f[p] + p * p)) / (2.0 * q - 2.0 * p); };
    int k = 0;
    from[0] = -std::numeric_limits<double>::infinity();
    from[1] = std::numeric_limits<double>::infinity();
    for (int q = 1; q < n; ++q) {
        double s = meet(q, at[k]);
        while (s <= from[k]) s = meet(q, at[--k]);
        ++k;
        at[k] = q;
        from[k] = s;
        from[k + 1] = std::numeric_limits<double>::infinity();
    }
    k = 0;
    for (int q = 0; q < n; ++q) {
        while (from[k + 1] < q) ++k;
        d[q] = double(q - at[k]) * (q - at[k]) + f[at[k]];
    }
    // Traced example: f = {0, far, far} becomes {0, 1, 4}.
    f = std::move(d);
}

}  // namespace

std::vector<double> DistanceToOutside(const std::vector<bool>& mask, int n) {
    // Far beyond any squared distance in the picture, yet finite, so the
    // envelope's crossings stay numbers.
    const double far = 1e12;
    std::vector<double> d(n * n), line(n);
    for (int i = 0; i < n * n; ++i) d[i] = mask[i] ? far : 0;
    // The column pass leaves each pixel's squared distance along its column. The row pass then
    // takes the least dx² plus that value, which is the squared distance in the plane.
    for (int x = 0; x < n; ++x) {
        for (int y = 0; y < n; ++y) line[y] = d[y * n + x];
        LowerEnvelope(line);
        for (int y = 0; y < n; ++y) d[y * n + x] = line[y];
    }
    for (int y = 0; y < n; ++y) {
        std::copy_n(d.begin() + y * n, n, line.begin());
        LowerEnvelope(line);
        std::copy_n(line.begin(), n, d.begin() + y * n);
    }
    // A mask with no pixel outside it gives about 1e6, the root of far, everywhere.
    for (double& v : d) v = std::sqrt(v);
    return d;
}

std::vector<Piece> Pieces(const std::vector<bool>& mask, int n, const std::vector<double>& weight) {
    std::vector<int> label(n * n, -1);
    std::vector<Piece> pieces;
    std::vector<int> stack;
    for (int start = 0; start < n * n; ++start) {
        if (!mask[start] || label[start] >= 0) continue;
        Piece piece;
        double mass = 0, mx = 0, my = 0;
        // A pixel is labelled when it is pushed, so no pixel enters the stack twice.
        label[start] = int(pieces.size());
        stack.push_back(start);
        while (!stack.empty()) {
            const int i = stack.back(), x = i % n, y = i / n;
            stack.pop_back();
            ++piece.area;
            // Uniting with the default null QRect gives the first pixel's own rectangle.
            piece.bounds |= QRect(x, y, 1, 1);
            mass += weight[i];
            piece.peak = std::max(piece.peak, weight[i]);
            // Pixel centres are used: a single pixel at (3, 5) with any positive weight has its
            // centre at (3.5, 5.5).
            mx += weight[i] * (x + 0.5);
            my += weight[i] * (y + 0.5);
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const int nx = x + dx, ny = y + dy, j = ny * n + nx;
                    // All eight neighbours are tried, the diagonals included, so two pixels
                    // touching only at a corner form one piece.
                    if (nx < 0 || ny < 0 || nx >= n || ny >= n || !mask[j] || label[j] >= 0) continue;
                    label[j] = label[i];
                    stack.push_back(j);
                }
        }
        // A piece whose weights add up to 0 gets the origin as its centre.
        piece.centre = mass > 0 ? QPointF(mx / mass, my / mass) : QPointF();
        pieces.push_back(piece);
    }
    return pieces;
}
