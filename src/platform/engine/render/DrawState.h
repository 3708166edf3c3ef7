// How something is drawn: where, in which tint, with which effect, blend mode and shader.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/engine/math/Color.h"
#include "platform/engine/math/Geometry.h"

namespace engine {

/// Looks that cost no draw call of their own.
enum class Effect : std::uint8_t { None = 0, Highlight = 1, Gray = 2, Red = 3, Highlight2 = 4 };

enum class BlendMode : std::uint8_t {
    Normal,
    /// Adds light. Shares a draw call with Normal.
    Additive,
    /// Pictures are premultiplied when they are decoded, so this looks the same as Normal.
    Premultiplied,
    /// Replaces what is behind, alpha or not.
    Off,
    /// source x destination + destination: brightens what is behind.
    Brighten,
};

/// A named program, built from "shader/<name>.fsh", and one node's values for its uniforms (one to four floats each).
struct ShaderState {
    static constexpr const char* DEFAULT_NAME = "ShaderPositionTextureColor_noMVP";

    std::string name;
    std::map<std::string, std::vector<float>> uniforms{};
};

struct DrawState {
    /// From the node's space to the window's.
    Affine transform{};
    /// The tint, with the opacity as its alpha.
    Color color{};
    Effect effect = Effect::None;
    BlendMode blend = BlendMode::Normal;
    const ShaderState* shader = nullptr;

    DrawState tinted(const Color& tint) const { return {transform, color * tint, effect, blend, shader}; }
    DrawState transformed(const Affine& inner) const { return {transform * inner, color, effect, blend, shader}; }
};

}  // namespace engine
