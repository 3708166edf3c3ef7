/*
 * Puts a named program on a node and fills in its uniforms from a plain list of numbers. Every
 * entry point ends in setShader, which does the work for one node; the others choose the name or
 * walk the children. setCascadeShader and setArmatureShader call each other to reach a whole
 * subtree.
 */
#include "core/base/Shader.h"

#include "platform/base/Files.h"
#include "platform/base/Log.h"
#include "platform/engine/scene/Node.h"

namespace Shader {
namespace {

decltype(engine::ShaderState::uniforms) uniformsOf(const std::string& name, const Values& values, engine::Size size) {
    // Each missing value falls back separately: Blur with {640} on a 100 by 50 node gets
    // resolution 640 by 50, radius 2 and step 1.
    const auto value = [&](std::size_t index, float fallback = 0) {
        return index < values.size() ? values[index] : fallback;
    };
    if (name == SHADER_TYPE_RELIEF) {
        if (values.size() >= 2) size = {values[0], values[1]};
        return {{"width", {size.width}}, {"height", {size.height}}};
    }
    if (name == SHADER_TYPE_BLUR) {
        return {{"resolution", {value(0, size.width), value(1, size.height)}},
                {"blurRadius", {value(2, 2)}},
                {"sampleStep", {value(3, 1)}}};
    }
    if (name == SHADER_TYPE_OUTLINE) {
        return {
            {"u_threshold", {value(0)}}, {"u_radius", {value(1)}}, {"u_outlineColor", {value(2), value(3), value(4)}}};
    }
    if (name == SHADER_TYPE_BLACKWHITE) return {{"u_threshold", {value(0)}}};
    if (name == SHADER_TYPE_JUMPRIDE) return {{"tick", {value(0)}}};
    return {};
}

}  // namespace

void setShader(Ptr<engine::Node> node, const std::string& name, const Values& values) {
    if (!node) return;
    // An empty name skips the check because it means no program. A rejected name leaves the node's
    // present program and uniforms alone.
    if (!name.empty() && !isSafeRelativePath(name)) return log_error("Shader name is wrong !! : {}", name);
    node->setShader(name);
    // Replaces the whole set, so nothing from the previous program lingers.
    if (const auto state = node->getShader()) state->uniforms = uniformsOf(name, values, node->getContentSize());
}

void setMVPShader(Ptr<engine::Node> node, const std::string& name) {
    const std::string program = name.empty() ? "NoMVP" : name + "MVP";
    log_debug("{} {}", program, name);
    setShader(node, program);
}

void add9SpriteShader(Ptr<engine::Node> node, const std::string& name, const Values& values) {
    if (!node) return;
    setShader(node, name, values);
    for (const auto& child : node->getChildren()) setShader(child, name, values);
}

void setArmatureShader(Ptr<engine::Node> node, const std::string& name, const Values& values) {
    if (!node) return;
    for (const auto& child : node->getChildren()) setCascadeShader(child, name, values);
}

void setCascadeShader(Ptr<engine::Node> node, const std::string& name, const Values& values) {
    setShader(node, name, values);
    setArmatureShader(node, name, values);
}

}  // namespace Shader
