// SPDX-FileCopyrightText: 2026 The Landskap developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "web/pixel_image.h"

#include "pixel_art/png.h"

using emscripten::val;

PixelImage::PixelImage(val image) : image(image) {}

// Made in memory and never sent, the PNG is stored, not compressed: the
// whole board takes a few milliseconds.
void PixelImage::Show(const Pixels& picture) {
    std::string url = Png::PictureUrl(picture);
    if (url == shown) return;
    image.set("width", picture.width);
    image.set("height", picture.height);
    image.set("src", url);
    image.set("hidden", false);
    shown = std::move(url);
}
