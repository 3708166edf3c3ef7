// How a text is set, apart from its colour. Lengths are in the node's units.
#pragma once

#include <string>

#include "platform/engine/math/Color.h"
#include "platform/engine/math/Geometry.h"

namespace engine {

enum class TextAlign { Left, Center, Right };

/// Outline and shadow are drawn round the measured size and do not add to it.
struct TextStyle {
    /// A font file's path; "" is the default font.
    std::string font{};
    float size = 22;
    bool bold = false;
    float outlineSize = 0;
    Color outlineColor = Color::black();
    /// Y up; zero is no shadow.
    Vec2 shadowOffset{};
    Color shadowColor = Color::black().withAlpha(0.6F);
    /// Added between characters and between lines; may be negative.
    float letterSpacing = 0;
    float lineSpacing = 0;

    bool operator==(const TextStyle&) const = default;
};

}  // namespace engine
