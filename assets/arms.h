// SPDX-FileCopyrightText: 2026 The Landskap developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QImage>
#include <QPainterPath>
#include <QStringList>

// The coats of arms are SVG drawings embedded as resources, one per province,
// named "NN-name.svg" by catalogue index.
QStringList ArmsResources();  // ":/arms/00-blekinge.svg" … in index order

// The shield every drawing shares, in their 128 x 128 view box.
QPainterPath ArmsShield();

// Renders one drawing into an opaque 32 x 32 picture at the given device pixel
// ratio (64 x 64 pixels at 2). Returns a null image if the SVG does not parse.
QImage RenderArms(const QByteArray& svg, qreal dpr, int size = 32);
