// A colour with red, green, blue and alpha from 0 to 1, not premultiplied.
#pragma once

#include <cstdint>

namespace engine {

/// The opacity of something that lets nothing through; opacities run from 0 to this.
constexpr int OPAQUE = 255;

struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    /// From channels of 0 to 255.
    static constexpr Color rgb(int red, int green, int blue, int alpha = OPAQUE) {
        return {unit(red), unit(green), unit(blue), unit(alpha)};
    }
    /// From 0xRRGGBB.
    static constexpr Color hex(std::uint32_t value, int alpha = OPAQUE) {
        return rgb(static_cast<int>(value >> 16 & 0xff), static_cast<int>(value >> 8 & 0xff),
                   static_cast<int>(value & 0xff), alpha);
    }
    static constexpr Color white() { return {}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    static constexpr float unit(int channel) { return static_cast<float>(channel) / OPAQUE; }

    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    /// This colour at 0, the other at 1.
    constexpr Color mixed(const Color& other, float share) const {
        return {r + (other.r - r) * share, g + (other.g - g) * share, b + (other.b - b) * share,
                a + (other.a - a) * share};
    }
    constexpr Color operator*(const Color& other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    bool operator==(const Color&) const = default;
};

}  // namespace engine
