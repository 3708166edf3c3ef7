// One frame as the graphics device takes it: quads in window space, and the draw calls that share them out.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/engine/render/DrawState.h"

namespace engine {

struct TexturePage;

struct DeviceVertex {
    Vec2 position;
    Vec2 pagePoint;
    /// Premultiplied. With an alpha of 0 it adds light, so additive drawing needs no blend function of its own.
    std::array<std::uint8_t, 4> color{};
    /// Which of its batch's pages.
    std::uint8_t pageSlot = 0;
    Effect effect = Effect::None;
};

/// The corners in turn. A triangle repeats its last one.
using DeviceQuad = std::array<DeviceVertex, 4>;

/// Each depth of nested stencils has one bit of the stencil buffer.
struct StencilUse {
    enum class Kind : std::uint8_t { None, Clear, Write, Test };

    Kind kind = Kind::None;
    std::uint8_t bit = 0;
    bool isInverted = false;
    float alphaThreshold = 0;

    bool operator==(const StencilUse&) const = default;
};

/// One draw call.
struct Batch {
    /// The texture units that every device has.
    static constexpr std::size_t MAX_PAGES = 8;
    /// As many as 16-bit indexes reach.
    static constexpr std::size_t MAX_QUADS = 65536 / 4;

    std::size_t firstQuad = 0;
    std::size_t quadCount = 0;
    std::vector<std::shared_ptr<TexturePage>> pages{};
    BlendMode blend = BlendMode::Normal;
    Rect clip{};
    StencilUse stencil{};
    int globalZOrder = 0;
    bool hasEffects = false;
    std::optional<ShaderState> shader{};
    /// For a named shader: the part of the page that is drawn.
    Rect shaderBounds{};
};

struct DrawList {
    Size viewSize;
    std::vector<DeviceQuad> quads;
    std::vector<Batch> batches;
};

}  // namespace engine
