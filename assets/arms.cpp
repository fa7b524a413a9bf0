#include "arms.h"

#include <QBuffer>
#include <QDir>
#include <QHash>
#include <QImageReader>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <functional>
#include <queue>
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
std::pair<int, int> Widest(const std::vector<Tone>& tones) {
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

QRgb Mean(const std::vector<Tone>& tones) {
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
// without measuring every group again for every split.
std::vector<std::vector<Tone>> MedianCut(std::vector<Tone> tones, std::size_t wanted) {
    std::vector<std::vector<Tone>> groups{std::move(tones)};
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
        std::vector<Tone>& group = groups[next.group];
        if (group.size() < 2) break;
        widest.pop();
        // The channel's byte of each colour, red the highest.
        const int shift = 16 - 8 * next.channel;
        // The colours of a group are distinct: ties broken by the whole colour
        // make the order total, so every run splits alike.
        std::sort(group.begin(), group.end(), [shift](const Tone& a, const Tone& b) {
            const QRgb ka = (a.colour >> shift) & 0xff, kb = (b.colour >> shift) & 0xff;
            return ka < kb || (ka == kb && a.colour < b.colour);
        });
        std::vector<Tone> upper(group.begin() + long(group.size() / 2), group.end());
        group.resize(group.size() / 2);
        groups.push_back(std::move(upper));
        measure(next.group);
        measure(groups.size() - 1);
    }
    return groups;
}

// An arms picture has at most 256 colours. Anti-aliased edges make more
// blends than that. The flat tinctures, which cover many pixels, stay exact;
// the blends are grouped by median cut, so a rare but distinct tone (a blue
// claw on gold) keeps a colour of its own, and each group takes its mean.
void LimitColours(QImage& image, std::size_t most) {
    // A run of one colour is counted at once; the tinctures make long runs.
    QHash<QRgb, int> counts;
    counts.reserve(1024);
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0, end = 0; x < image.width(); x = end) {
            while (++end < image.width() && line[end] == line[x]) {}
            counts[line[x]] += end - x;
        }
    }
    if (std::size_t(counts.size()) <= most) return;
    const int flat = 8 * image.width() * image.height() / 1024;
    std::size_t kept = 0;
    std::vector<Tone> blends;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() >= flat) ++kept;
        else blends.push_back({it.key(), it.value()});
    }
    // In colour order, not the hash's, so every run makes the same picture.
    std::sort(blends.begin(), blends.end(), [](const Tone& a, const Tone& b) { return a.colour < b.colour; });
    const auto groups = MedianCut(std::move(blends), most > kept ? most - kept : 0);
    QHash<QRgb, QRgb> replacement;
    replacement.reserve(counts.size());
    for (const auto& group : groups) {
        const QRgb mean = Mean(group);
        for (const Tone& t : group) replacement.insert(t.colour, mean);
    }
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0, end = 0; x < image.width(); x = end) {
            while (++end < image.width() && line[end] == line[x]) {}
            std::fill(line + x, line + end, replacement.value(line[x], line[x]));
        }
    }
}

}  // namespace

QStringList ArmsResources() {
    QStringList paths;
    const QDir dir(":/arms");
    for (const QString& name : dir.entryList({"*.svg"}, QDir::Files, QDir::Name))
        paths << dir.filePath(name);
    return paths;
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

