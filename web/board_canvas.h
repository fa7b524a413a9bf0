// SPDX-FileCopyrightText: 2026 The Landskap developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "pixels.h"

#include <emscripten/val.h>
#include <vector>

// The board's pixel art as the page shows it: one 570 x 400 picture of the
// background with the name labels, the lamps and the captions drawn in,
// kept at one pixel to a CSS pixel and put into a canvas enlarged by whole
// pixels for the screen's ratio. Changes are collected and put at once.
class BoardCanvas {
public:
    explicit BoardCanvas(emscripten::val canvas);

    Pixels& Screen() { return screen; }
    // Marks a piece of the picture as changed; Present puts it on the canvas.
    void Touch(int x, int y, int width, int height);
    void Present();
    // Makes the canvas n device pixels to a picture pixel, and puts it all.
    void SetRatio(int n);
    int Ratio() const { return ratio; }

private:
    struct Area {
        int x, y, width, height;
    };
    void Put(const Area& area);

    emscripten::val canvas;
    emscripten::val context;
    Pixels screen;
    int ratio = 0;
    std::vector<Area> changed;
    std::vector<std::uint32_t> rgba;  // reused between puts
};
