// SPDX-FileCopyrightText: 2026 The Landskap developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The coats of arms read as pictures: what the arms tests measure them by.

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QPointF>
#include <QRect>
#include <QString>

#include <array>
#include <functional>
#include <vector>

// The drawing of one province as built into the program.
QByteArray Drawing(int province);

// The drawing without the elements whose id `leaveOut` picks, each with all it
// holds. Empty if the drawing does not parse.
QByteArray Without(const QByteArray& svg, const std::function<bool(const QString& id)>& leaveOut);

// The drawing at size x size pixels on a transparent ground, anti-aliased as
// Qt SVG draws it (premultiplied ARGB).
QImage RenderOnNothing(const QByteArray& svg, int size);

// The element `id` of a drawing alone, its own bounds drawn at `perUnit`
// pixels to a drawing unit, on a transparent ground: a null picture if the
// drawing has no such element.
QImage RenderElement(const QByteArray& svg, const QString& id, double perUnit);

// One value a pixel, row by row, of a square picture n pixels wide.
using Plane = std::vector<double>;

// Blurred by a Gaussian of `sigma` pixels, the edge pixels repeated.
Plane Blur(const Plane& plane, int n, double sigma);

// One drawing at 32 px as a player's eye takes it in: blurred by a Gaussian of
// 0.7 px (on the sRGB values), then in CIE Lab (D65), one value a pixel.
using Lab = std::array<double, 3>;
std::vector<Lab> Seen(const QImage& arms);
Lab LabOf(QColor colour);

// For each pixel of a square mask n wide, the distance from its centre to the
// nearest centre of a pixel outside the mask (0 outside it).
std::vector<double> DistanceToOutside(const std::vector<bool>& mask, int n);

// The 8-connected pieces of a square mask n wide, each with its pixel count,
// bounds, and, of `weight` (one value a pixel), its centre of mass and its
// greatest value.
struct Piece {
    int area = 0;
    QRect bounds;
    QPointF centre;
    double peak = 0;
};
std::vector<Piece> Pieces(const std::vector<bool>& mask, int n, const std::vector<double>& weight);
