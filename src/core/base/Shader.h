// Special looks for nodes: cheap effects for `setEffect`, and named programs from the "shader" folder.
#pragma once

#include <string>
#include <vector>

#include "platform/base/Ptr.h"
#include "platform/engine/render/DrawState.h"

namespace engine {
class Node;
}

namespace Shader {

constexpr auto SHADER_EFFECT_TYPE_NONE = engine::Effect::None;
constexpr auto SHADER_EFFECT_TYPE_HIGHLIGHT = engine::Effect::Highlight;
constexpr auto SHADER_EFFECT_TYPE_GRAY = engine::Effect::Gray;
constexpr auto SHADER_EFFECT_TYPE_RED = engine::Effect::Red;
constexpr auto SHADER_EFFECT_TYPE_HIGHLIGHT_2 = engine::Effect::Highlight2;

constexpr auto SHADER_TYPE_GRAY = "Gray";
constexpr auto SHADER_TYPE_FROZEN = "Frozen";
constexpr auto SHADER_TYPE_ICE = "Ice";
constexpr auto SHADER_TYPE_POISON = "Poison";
constexpr auto SHADER_TYPE_STONE = "Stone";
constexpr auto SHADER_TYPE_BANISH = "Banish";
/// Takes width and height; without both, the node's content size.
constexpr auto SHADER_TYPE_RELIEF = "Relief";
/// Takes the resolution's x and y, the radius (2) and the sample step (1).
constexpr auto SHADER_TYPE_BLUR = "Blur";
constexpr auto SHADER_TYPE_NEGATIVE = "Negative";
/// Takes threshold, radius, red, green and blue.
constexpr auto SHADER_TYPE_OUTLINE = "Outline";
/// Takes a threshold.
constexpr auto SHADER_TYPE_BLACKWHITE = "BlackWhite";
constexpr auto SHADER_TYPE_BLINK = "Blink";
constexpr auto SHADER_TYPE_HIGHLIGHT = "Highlight";
constexpr auto SHADER_TYPE_RED = "Red";
/// Takes a tick.
constexpr auto SHADER_TYPE_JUMPRIDE = "JumpRide";
constexpr auto SHADER_TYPE_TEST = "Test";
constexpr auto SHADER_TYPE_DARD = "Dark";

/// What a program takes, in order.
using Values = std::vector<float>;

/// No name gives the plain look back; no node does nothing. A node with a program is a draw call of its own.
void setShader(Ptr<engine::Node> node, const std::string& name = {}, const Values& values = {});
/// The program named name + "MVP", or "NoMVP" without a name. It takes no values.
void setMVPShader(Ptr<engine::Node> node, const std::string& name = {});
/// For the slices of a nine-slice sprite, which the sprite draws itself, and for its children.
void add9SpriteShader(Ptr<engine::Node> node, const std::string& name = {}, const Values& values = {});
/// For the parts of a skeletal animation: the nodes below it.
void setArmatureShader(Ptr<engine::Node> node, const std::string& name = {}, const Values& values = {});
/// For the node and all below it.
void setCascadeShader(Ptr<engine::Node> node, const std::string& name = {}, const Values& values = {});

/// For the node of a display object.
void controlAddShader(auto& object, const std::string& name = {}, const Values& values = {}) {
    setShader(object.getNode(), name, values);
}

}  // namespace Shader
