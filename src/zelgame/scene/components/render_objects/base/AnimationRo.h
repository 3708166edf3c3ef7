// What the render objects of models and of effects share: an animation node, and five drawn directions.
#pragma once

#include <string>

#include "core/base/Shader.h"
#include "core/utils/Directions.h"
#include "platform/engine/animation/AnimationNode.h"
#include "zelgame/scene/components/render_objects/base/AnimationRoReleaseUtil.h"
#include "zelgame/scene/components/render_objects/base/BaseRo.h"

/// A direction as it is drawn: those that face left are their right-facing twins, mirrored.
struct DrawnDirection {
    Directions direction = Directions::None;
    bool isMirrored = false;

    static constexpr DrawnDirection of(Directions facing) {
        switch (facing) {
            case Directions::LeftDown: return {Directions::RightDown, true};
            case Directions::Left: return {Directions::Right, true};
            case Directions::LeftUp: return {Directions::RightUp, true};
            default: return {facing, false};
        }
    }
    /// The place of a drawn direction among the animations of an action or effect.
    static constexpr int indexOf(Directions drawn) { return static_cast<int>(drawn) - 1; }
};

class AnimationRo : public BaseRo {
public:
    /// Empty before it has loaded.
    Ptr<engine::AnimationData> getCurrentAnimationData() const;
    double getAnimationTime() const override;

    /// Stays on the present frame; the completion is dropped.
    virtual void stopAnimation();
    void pauseAction();
    void resumeAction();
    void setShader(const std::string& name = {}, const Shader::Values& values = {});
    void setFlipX(bool flipped) override;
    /// Whether the last play mirrored the node's own picture.
    bool isFlipX() const { return !isDestroyed() && animation()->isFlippedX(); }

    Ptr<engine::AnimationNode> animation() const { return static_cast<engine::AnimationNode*>(getNode().get()); }

protected:
    explicit AnimationRo(Shared<engine::AnimationNode> node) : BaseRo(std::move(node)) {}

    /// The id to draw now. While its pack is missing that is the replacement, if any, and `onPackArrived` follows.
    int checkPack(int id, const std::string& pack, int replaceId);
    virtual void onPackArrived() = 0;
    void onDestroy() override;

    /// False, and logged once, for no direction.
    static bool isPlayable(Directions direction);

    AnimationLease _lease;
};
