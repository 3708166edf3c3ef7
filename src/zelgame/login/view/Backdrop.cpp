/*
 * Computes the scale for full-screen art and adds looping-ready skeleton animations to a node,
 * leaving the caller to start them.
 */
#include "zelgame/login/view/Backdrop.h"

#include <algorithm>

#include "core/base/Stage.h"
#include "platform/engine/animation/SkeletonAnimation.h"

// The larger ratio wins, so nothing stays bare: 1200x640 over a 960x640 design gives 1.25, not 1.
float Backdrop::getCoverScale() {
    const Stage& stage = Stage::get();
    return std::max(stage.adjustDesignSize.width / stage.designSize.width,
                    stage.adjustDesignSize.height / stage.designSize.height);
}

Ptr<engine::SkeletonAnimation> Backdrop::addAnimation(engine::Node& holder, const std::string& name, float x,
                                                      float scale) {
    const auto animation = holder.add<engine::SkeletonAnimation>(name + ".json", name + ".atlas");
    animation->setPosition(x, 0);
    animation->setScale(scale);
    return animation;
}
