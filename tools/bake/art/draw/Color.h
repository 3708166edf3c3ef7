// Colours with straight alpha, and the palette of the sample game.
#pragma once

#include <string_view>

namespace art {

struct Color {
    double r = 0, g = 0, b = 0, a = 1;

    constexpr Color mix(Color other, double share) const {
        return {r + (other.r - r) * share, g + (other.g - g) * share, b + (other.b - b) * share,
                a + (other.a - a) * share};
    }
    // Light is warm and shade is cool, which keeps tints from looking washed out.
    constexpr Color light(double share) const { return mix({1, 0.99, 0.93, a}, share); }
    constexpr Color dark(double share) const { return mix({0.03, 0.03, 0.08, a}, share); }
    constexpr Color alpha(double factor) const { return {r, g, b, a * factor}; }
};

constexpr Color rgb(unsigned hex) {
    return {(hex >> 16 & 255) / 255.0, (hex >> 8 & 255) / 255.0, (hex & 255) / 255.0};
}

/// As a canvas stores it.
constexpr unsigned opaquePixel(Color color) {
    const auto byte = [](double channel) { return static_cast<unsigned>(channel * 255); };
    return 0xff000000 | byte(color.r) << 16 | byte(color.g) << 8 | byte(color.b);
}

constexpr Color WHITE = rgb(0xffffff);
constexpr Color BLACK = rgb(0x000000);
constexpr Color INK = rgb(0x14202a);
constexpr Color JADE = rgb(0x2f7d6b);
constexpr Color GOLD = rgb(0xd9b45f);
constexpr Color PARCHMENT = rgb(0xefe2c2);

/// A name of the palette or "#rrggbb", either with an opacity behind a slash: "ink/0.6".
Color parseColor(std::string_view text);

}  // namespace art
