// SPDX-FileCopyrightText: 2026 The Landskap developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "pixel_art/pixels.h"

#include <emscripten/val.h>
#include <string>

// A piece of the board's pixel art in the page: an <img> showing a PNG of
// its pixels, one to a CSS pixel, which the browser enlarges by whole pixels
// for the screen's ratio (image-rendering: pixelated). Not a canvas: after a
// pause the browser copies every canvas of the page afresh for its next
// frame, and that made the first click after a pause miss its frame.
class PixelImage {
public:
    // An <img> of the page.
    explicit PixelImage(emscripten::val image);

    // Shows the picture; showing the same pixels again changes nothing.
    void Show(const Pixels& picture);

private:
    emscripten::val image;
    std::string shown;  // the picture's data: URL
};
