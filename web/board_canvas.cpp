// SPDX-FileCopyrightText: 2026 The Landskap developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "web/board_canvas.h"

#include "board_art.h"

#include <algorithm>
#include <array>

using emscripten::val;

namespace {

val Context(const val& canvas) {
    val options = val::object();
    options.set("alpha", false);
    return canvas.call<val>("getContext", std::string("2d"), options);
}

}  // namespace

BoardCanvas::BoardCanvas(val canvas) : canvas(canvas), context(Context(canvas)), screen(BoardArt::Background()) {}

// Two changes close together become one put of the rectangle around them
// when that puts at most an eighth more pixels: the 25 names, drawn when
// the board is made, take two puts instead of 25.
void BoardCanvas::Touch(int x, int y, int width, int height) {
    Area area{x, y, width, height};
    for (bool merged = true; merged;) {
        merged = false;
        for (auto a = changed.begin(); a != changed.end(); ++a) {
            const int left = std::min(a->x, area.x), top = std::min(a->y, area.y);
            const Area around{left, top, std::max(a->x + a->width, area.x + area.width) - left,
                              std::max(a->y + a->height, area.y + area.height) - top};
            const long pixels = long(a->width) * a->height + long(area.width) * area.height;
            if (long(around.width) * around.height * 8 <= pixels * 9) {
                area = around;
                changed.erase(a);
                merged = true;
                break;
            }
        }
    }
    changed.push_back(area);
}

void BoardCanvas::Present() {
    for (const Area& area : changed) Put(area);
    changed.clear();
}

void BoardCanvas::SetRatio(int n) {
    ratio = n;
    canvas.set("width", screen.width * n);
    canvas.set("height", screen.height * n);
    changed = {{0, 0, screen.width, screen.height}};
    Present();
}

// Each picture pixel becomes an n x n block of device pixels, never blended.
void BoardCanvas::Put(const Area& area) {
    const int n = ratio;
    const int x0 = std::max(area.x, 0), y0 = std::max(area.y, 0);
    const int width = std::min(area.x + area.width, screen.width) - x0;
    const int height = std::min(area.y + area.height, screen.height) - y0;
    if (width <= 0 || height <= 0 || n <= 0) return;
    std::array<std::uint32_t, 256> colours{};  // RGBA bytes in memory order
    for (std::size_t i = 0; i < screen.palette.size(); ++i) {
        const std::uint32_t c = screen.palette[i];
        colours[i] = 0xFF000000u | (c & 0xFF) << 16 | (c & 0xFF00) | (c >> 16 & 0xFF);
    }
    const std::size_t stride = std::size_t(width * n);
    rgba.resize(stride * std::size_t(height * n));
    for (int y = 0; y < height; ++y) {
        std::uint32_t* line = rgba.data() + stride * std::size_t(y * n);
        const std::uint8_t* from = screen.Row(y0 + y) + x0;
        for (int x = 0; x < width; ++x) std::fill_n(line + x * n, n, colours[from[x]]);
        for (int i = 1; i < n; ++i) std::copy(line, line + stride, line + stride * std::size_t(i));
    }
    const val memory = val(emscripten::typed_memory_view(rgba.size() * 4, reinterpret_cast<std::uint8_t*>(rgba.data())));
    const val bytes = val::global("Uint8ClampedArray").new_(memory);
    context.call<void>("putImageData", val::global("ImageData").new_(bytes, width * n, height * n), x0 * n, y0 * n);
}
