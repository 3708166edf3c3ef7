#include "platform/engine/texture/ImageScale.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {
namespace {

using Channels = std::array<float, 4>;

/// How much of each source pixel along one side falls into each target pixel.
struct Span {
    int first = 0;
    std::vector<float> weights;
};

std::vector<Span> spansOf(int from, int to) {
    std::vector<Span> spans(static_cast<std::size_t>(to));
    const double step = static_cast<double>(from) / to;
    for (int target = 0; target < to; ++target) {
        const double start = target * step;
        const double end = std::min<double>(from, start + step);
        Span& span = spans[static_cast<std::size_t>(target)];
        span.first = std::min(from - 1, static_cast<int>(start));
        for (int source = span.first; source < from && source < end; ++source) {
            const double covered = std::min<double>(source + 1, end) - std::max<double>(source, start);
            span.weights.push_back(static_cast<float>(covered / step));
        }
        // Growing, a target pixel may lie inside one source pixel.
        if (span.weights.empty()) span.weights.push_back(1);
    }
    return spans;
}

Channels channelsOf(const Pixel& pixel) {
    return {static_cast<float>(pixel.r), static_cast<float>(pixel.g), static_cast<float>(pixel.b),
            static_cast<float>(pixel.a)};
}

Pixel pixelOf(const Channels& sum) {
    const auto toByte = [](float value) {
        return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0F, static_cast<float>(OPAQUE))));
    };
    return {toByte(sum[0]), toByte(sum[1]), toByte(sum[2]), toByte(sum[3])};
}

/// The channels of the source pixels that a span reaches, each weighted by how much of it the target pixel covers.
template <class SourceAt>
Channels weightedSum(const Span& span, SourceAt sourceAt) {
    Channels sum{};
    for (std::size_t i = 0; i < span.weights.size(); ++i) {
        const Channels source = sourceAt(span.first + static_cast<int>(i));
        for (std::size_t c = 0; c < sum.size(); ++c) sum[c] += source[c] * span.weights[i];
    }
    return sum;
}

}  // namespace

Image scaledImage(const Image& image, PixelSize size) {
    if (size.width <= 0 || size.height <= 0 || image.width <= 0 || image.height <= 0) return {};
    const std::vector<Span> across = spansOf(image.width, size.width);
    const std::vector<Span> down = spansOf(image.height, size.height);

    // Premultiplied channels average without dark fringes: first along the rows, then down the columns.
    const auto width = static_cast<std::size_t>(size.width);
    std::vector<Channels> rows(width * static_cast<std::size_t>(image.height));
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < size.width; ++x) {
            rows[static_cast<std::size_t>(y) * width + static_cast<std::size_t>(x)] = weightedSum(
                across[static_cast<std::size_t>(x)], [&](int source) { return channelsOf(image.at(source, y)); });
        }
    }
    Image scaled(size.width, size.height);
    for (int y = 0; y < size.height; ++y) {
        for (int x = 0; x < size.width; ++x) {
            scaled.at(x, y) = pixelOf(weightedSum(down[static_cast<std::size_t>(y)], [&](int source) {
                return rows[static_cast<std::size_t>(source) * width + static_cast<std::size_t>(x)];
            }));
        }
    }
    return scaled;
}

}  // namespace engine
