// The blend modes that effects switch between, for `setBlendMode` of a node.
#pragma once

#include "platform/engine/render/DrawState.h"

namespace BlendUtil {

constexpr engine::BlendMode disable() {
    return engine::BlendMode::Off;
}
constexpr engine::BlendMode alpha_premultiplied_blend() {
    return engine::BlendMode::Premultiplied;
}
constexpr engine::BlendMode alpha_blend() {
    return engine::BlendMode::Normal;
}
constexpr engine::BlendMode alpha_add() {
    return engine::BlendMode::Additive;
}

}  // namespace BlendUtil
