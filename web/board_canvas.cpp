#include "web/board_canvas.h"

#include "board_art.h"

#include <algorithm>

using emscripten::val;

namespace {

val Context(const val& canvas) {
    val options = val::object();
    options.set("alpha", false);
    return canvas.call<val>("getContext", std::string("2d"), options);
}

}  // namespace

BoardCanvas::BoardCanvas(val canvas) : canvas(canvas), context(Context(canvas)), screen(BoardArt::Background()) {}

void BoardCanvas::Touch(int x, int y, int width, int height) {
    // A change inside one already marked needs no put of its own.
    for (const Area& a : changed)
        if (x >= a.x && y >= a.y && x + width <= a.x + a.width && y + height <= a.y + a.height) return;
    changed.push_back({x, y, width, height});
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
    const std::size_t stride = std::size_t(width * n) * 4;
    rgba.resize(stride * std::size_t(height * n));
    for (int y = 0; y < height; ++y) {
        std::uint8_t* line = rgba.data() + stride * std::size_t(y * n);
        for (int x = 0; x < width; ++x) {
            const std::uint32_t c = screen.Colour(x0 + x, y0 + y);
            const std::uint8_t pixel[4] = {std::uint8_t(c >> 16), std::uint8_t(c >> 8), std::uint8_t(c), 255};
            for (int i = 0; i < n; ++i) std::copy(pixel, pixel + 4, line + (x * n + i) * 4);
        }
        for (int i = 1; i < n; ++i) std::copy(line, line + stride, line + stride * std::size_t(i));
    }
    const val bytes = val::global("Uint8ClampedArray").new_(val(emscripten::typed_memory_view(rgba.size(), rgba.data())));
    const val image = val::global("ImageData").new_(bytes, width * n, height * n);
    context.call<void>("putImageData", image, x0 * n, y0 * n);
}
