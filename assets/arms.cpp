// SPDX-FileCopyrightText: 2026 The Landskap developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "arms.h"

#include <QBuffer>
#include <QDir>
#include <QImageReader>
#include <QPainter>
#include <algorithm>
#include <bit>
#include <cmath>
#include <functional>
#include <queue>
#include <span>
#include <vector>

namespace {

const QColor Ground(252, 252, 252);

struct Tone {
    QRgb colour;
    int count;
};

int Channel(QRgb c, int channel) { return channel == 0 ? qRed(c) : channel == 1 ? qGreen(c) : qBlue(c); }

// The channel along which a group of tones spreads widest, and how wide.
// One pass over the group finds all three spreads.
std::pair<int, int> Widest(std::span<const Tone> tones) {
    int low[3] = {255, 255, 255}, high[3] = {0, 0, 0};
    for (const Tone& t : tones) {
        for (int channel = 0; channel < 3; ++channel) {
            low[channel] = std::min(low[channel], Channel(t.colour, channel));
            high[channel] = std::max(high[channel], Channel(t.colour, channel));
        }
    }
    std::pair<int, int> widest{0, -1};
    for (int channel = 0; channel < 3; ++channel)
        if (high[channel] - low[channel] > widest.second) widest = {channel, high[channel] - low[channel]};
    return widest;
}

QRgb Mean(std::span<const Tone> tones) {
    long r = 0, g = 0, b = 0, n = 0;
    for (const Tone& t : tones) {
        r += long(qRed(t.colour)) * t.count;
        g += long(qGreen(t.colour)) * t.count;
        b += long(qBlue(t.colour)) * t.count;
        n += t.count;
    }
    return qRgb(int((r + n / 2) / n), int((g + n / 2) / n), int((b + n / 2) / n));
}

// Splits the tones into at most `wanted` groups, each time halving at the
// median the group that spreads widest, the first one made of those that
// spread equally. A heap of their spreads, each worked out once, finds it
// without measuring every group again for every split. The groups are
// ranges of `tones`, which is reordered in place.
std::vector<std::span<Tone>> MedianCut(std::vector<Tone>& tones, std::size_t wanted) {
    std::vector<std::span<Tone>> groups{tones};
    struct Spread {
        int range, channel;
        std::size_t group;
    };
    const auto later = [](const Spread& a, const Spread& b) {
        return a.range < b.range || (a.range == b.range && a.group > b.group);
    };
    std::priority_queue<Spread, std::vector<Spread>, decltype(later)> widest(later);
    const auto measure = [&](std::size_t g) {
        const auto [channel, range] = Widest(groups[g]);
        widest.push({range, channel, g});
    };
    measure(0);
    while (groups.size() < wanted) {
        const Spread next = widest.top();
        const std::span<Tone> group = groups[next.group];
        if (group.size() < 2) break;
        widest.pop();
        // The channel's byte of each colour, red the highest.
        const int shift = 16 - 8 * next.channel;
        // The colours of a group are distinct: ties broken by the whole colour
        // make the order total, so the lower half is the same set of colours
        // every run, whatever order it ends up in.
        const std::size_t half = group.size() / 2;
        std::nth_element(group.begin(), group.begin() + long(half), group.end(), [shift](const Tone& a, const Tone& b) {
            const QRgb ka = (a.colour >> shift) & 0xff, kb = (b.colour >> shift) & 0xff;
            return ka < kb || (ka == kb && a.colour < b.colour);
        });
        groups[next.group] = group.first(half);
        groups.push_back(group.subspan(half));
        measure(next.group);
        measure(groups.size() - 1);
    }
    return groups;
}

// Colour to value by open addressing, for the few hundred colours of a small
// picture. An opaque pixel is never 0 (its alpha is 255), so 0 marks a free
// slot; with twice as many slots as colours a search is short.
template <typename Value>
class ColourTable {
public:
    explicit ColourTable(std::size_t colours)
        : entries(std::bit_ceil(std::max<std::size_t>(2 * colours, 2))), shift(32 - std::countr_zero(entries.size())) {}

    Value& operator[](QRgb colour) {
        std::size_t i = Home(colour);
        while (entries[i].first != 0 && entries[i].first != colour) i = (i + 1) & (entries.size() - 1);
        entries[i].first = colour;
        return entries[i].second;
    }
    const Value* Find(QRgb colour) const {
        for (std::size_t i = Home(colour); entries[i].first != 0; i = (i + 1) & (entries.size() - 1))
            if (entries[i].first == colour) return &entries[i].second;
        return nullptr;
    }
    template <typename F>
    void ForEach(F f) const {
        for (const auto& [colour, value] : entries)
            if (colour != 0) f(colour, value);
    }

private:
    // Fibonacci hashing: the high bits of the product spread nearby colours.
    std::size_t Home(QRgb colour) const { return std::uint32_t(colour * 2654435769u) >> shift; }
    std::vector<std::pair<QRgb, Value>> entries;
    int shift;
};

// An arms picture has at most 256 colours. Anti-aliased edges make more
// blends than that. The flat tinctures, which cover many pixels, stay exact;
// the blends are grouped by median cut, so a rare but distinct tone (a blue
// claw on gold) keeps a colour of its own, and each group takes its mean.
void LimitColours(QImage& image, std::size_t most) {
    // A run of one colour is counted at once; the tinctures make long runs.
    const int width = image.width(), height = image.height();
    ColourTable<int> counts(std::size_t(width) * height);
    for (int y = 0; y < height; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0, end = 0; x < width; x = end) {
            while (++end < width && line[end] == line[x]) {}
            counts[line[x]] += end - x;
        }
    }
    std::vector<Tone> tones;
    counts.ForEach([&](QRgb colour, int count) { tones.push_back({colour, count}); });
    if (tones.size() <= most) return;
    // In colour order, not the table's, so every run makes the same picture.
    std::sort(tones.begin(), tones.end(), [](const Tone& a, const Tone& b) { return a.colour < b.colour; });
    const int flat = 8 * width * height / 1024;
    std::size_t kept = 0;
    std::vector<Tone> blends;
    for (const Tone& t : tones) {
        if (t.count >= flat) ++kept;
        else blends.push_back(t);
    }
    const auto groups = MedianCut(blends, most > kept ? most - kept : 0);
    ColourTable<QRgb> replacement(blends.size());  // each blend's group mean
    for (const auto& group : groups) {
        const QRgb mean = Mean(group);
        for (const Tone& t : group) replacement[t.colour] = mean;
    }
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0, end = 0; x < width; x = end) {
            while (++end < width && line[end] == line[x]) {}
            if (const QRgb* mean = replacement.Find(line[x])) std::fill(line + x, line + end, *mean);
        }
    }
}

}  // namespace

QStringList ArmsResources() {
    QStringList paths;
    const QDir dir(":/arms");
    for (const QString& name : dir.entryList({"*.svg"}, QDir::Files, QDir::Name)) paths << dir.filePath(name);
    return paths;
}

QPainterPath ArmsShield() {
    QPainterPath shield;
    shield.moveTo(6, 6);
    shield.lineTo(122, 6);
    shield.lineTo(122, 76);
    shield.cubicTo(122, 100, 98, 116, 64, 124);
    shield.cubicTo(30, 116, 6, 100, 6, 76);
    shield.closeSubpath();
    return shield;
}

// Through Qt's SVG image plugin rather than the SVG module itself: the module
// is loaded when the first arms are drawn, not with the program.
QImage RenderArms(const QByteArray& svg, qreal dpr, int size) {
    QBuffer buffer;
    buffer.setData(svg);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "svg");
    const int device = int(std::lround(size * dpr));
    reader.setScaledSize(QSize(device, device));
    reader.setBackgroundColor(Ground);
    QImage image = reader.read();
    if (image.isNull()) return {};
    // On the opaque ground the picture is opaque whatever the drawing does.
    image = std::move(image).convertToFormat(QImage::Format_RGB32);
    LimitColours(image, 256);
    image.setDevicePixelRatio(qreal(device) / size);
    return image;
}
