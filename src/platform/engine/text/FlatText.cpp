#include "platform/engine/text/FlatText.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <utility>

#include "platform/engine/texture/Texture.h"

namespace engine {
namespace {

/// A clear rim round the picture, so that filtering neither cuts its edge nor reaches a neighbour on the page.
constexpr int RIM = 1;
constexpr float CHANNEL_MAX = 255;

/// A glyph's picture where it goes: its left column and its top edge, in device pixels, y up.
struct Placed {
    GlyphPicture picture;
    int left;
    int top;
};

using PlacedLayer = std::vector<Placed>;

std::vector<PlacedLayer> renderLayers(Font& font, const std::vector<FlatLayer>& layers) {
    std::vector<PlacedLayer> placed;
    for (const FlatLayer& layer : layers) {
        PlacedLayer& glyphs = placed.emplace_back();
        for (const auto& [form, pen] : layer.glyphs) {
            GlyphPicture picture = font.render(form);
            if (picture.image.pixels.empty()) continue;
            const int left = static_cast<int>(std::lround(pen.x + layer.offset.x)) + picture.left;
            const int top = static_cast<int>(std::lround(pen.y + layer.offset.y)) + picture.top;
            glyphs.push_back({std::move(picture), left, top});
        }
    }
    return placed;
}

/// In device pixels, y up, from the bottom left corner; the rim included. Empty when no glyph has a picture.
std::optional<PixelRect> boundsOf(const std::vector<PlacedLayer>& layers) {
    int left = std::numeric_limits<int>::max();
    int bottom = left;
    int right = std::numeric_limits<int>::min();
    int top = right;
    for (const PlacedLayer& layer : layers) {
        for (const auto& [picture, x, y] : layer) {
            left = std::min(left, x);
            right = std::max(right, x + picture.image.width);
            top = std::max(top, y);
            bottom = std::min(bottom, y - picture.image.height);
        }
    }
    if (right < left) return std::nullopt;
    return PixelRect{left - RIM, bottom - RIM, right - left + 2 * RIM, top - bottom + 2 * RIM};
}

using Channels = std::array<float, 4>;

/// Each layer goes over the ones before it, as blending would lay it over them on the screen.
Image compose(const std::vector<PlacedLayer>& placed, const std::vector<FlatLayer>& layers, const PixelRect& bounds) {
    std::vector<Channels> sums(static_cast<std::size_t>(bounds.width) * static_cast<std::size_t>(bounds.height));
    const int topRow = bounds.y + bounds.height;
    for (std::size_t index = 0; index < layers.size(); ++index) {
        const Color& tint = layers[index].tint;
        const Channels ofTint{tint.r * tint.a, tint.g * tint.a, tint.b * tint.a, tint.a};
        const Channels ofOwnColors{tint.a, tint.a, tint.a, tint.a};
        for (const auto& [picture, left, top] : placed[index]) {
            const Channels& tinted = picture.isColored && layers[index].keepsColors ? ofOwnColors : ofTint;
            for (int row = 0; row < picture.image.height; ++row) {
                const auto into = static_cast<std::size_t>(topRow - top + row) * bounds.width + (left - bounds.x);
                for (int column = 0; column < picture.image.width; ++column) {
                    const Pixel& texel = picture.image.at(column, row);
                    const Channels source{texel.r * tinted[0], texel.g * tinted[1], texel.b * tinted[2],
                                          texel.a * tinted[3]};
                    Channels& sum = sums[into + column];
                    const float behind = 1 - source[3] / CHANNEL_MAX;
                    for (std::size_t channel = 0; channel < sum.size(); ++channel)
                        sum[channel] = source[channel] / CHANNEL_MAX + sum[channel] * behind;
                }
            }
        }
    }
    Image image(bounds.width, bounds.height);
    const auto toByte = [](float value) {
        return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0F, 1.0F) * CHANNEL_MAX));
    };
    std::ranges::transform(sums, image.pixels.begin(), [&](const Channels& sum) {
        return Pixel{toByte(sum[0]), toByte(sum[1]), toByte(sum[2]), toByte(sum[3])};
    });
    return image;
}

}  // namespace

FlatPicture flattenText(Font& font, std::vector<FlatLayer> layers) {
    const std::vector<PlacedLayer> placed = renderLayers(font, layers);
    const std::optional<PixelRect> bounds = boundsOf(placed);
    if (!bounds) return {};
    auto picture = std::make_shared<std::optional<Image>>(compose(placed, layers, *bounds));
    // The first decoding takes what was composed already; a later one renders the glyphs again.
    auto decoder = [&font, layers = std::move(layers), picture, bounds = *bounds]() -> std::optional<Image> {
        if (*picture) return std::exchange(*picture, std::nullopt);
        return compose(renderLayers(font, layers), layers, bounds);
    };
    const Rect target{static_cast<float>(bounds->x), static_cast<float>(bounds->y), static_cast<float>(bounds->width),
                      static_cast<float>(bounds->height)};
    return {makeShared<Texture>("text", PixelSize{bounds->width, bounds->height}, std::move(decoder)), target};
}

}  // namespace engine
