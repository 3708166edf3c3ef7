// The base of the players whose one effect leaves the caster, inside a node that turns it.
#pragma once

#include "zelgame/scene/scene_objects/ActorSo.h"
#include "zelgame/scene/view/skill/SkillEffectBase.h"

class LaunchedSkillEffect : public SkillEffectBase {
public:
    /// How far ahead of its turning point the effect of a projectile stands.
    static constexpr engine::Vec2 AHEAD{0, 40};

    LaunchedSkillEffect(SceneSkillView& view, int effectId, engine::Vec2 offset = {})
        : SkillEffectBase(view),
          _offsetNode(frontNode().add<engine::Node>()),
          _effect(makeEffect(effectId, *_offsetNode, offset)) {}

protected:
    static engine::Vec2 bodyPointOf(const ActorSo& caster) {
        return caster.getPosition() + engine::Vec2(0, caster.getBodyOffset().y);
    }

    /// The fire point is left out for a near target, which it might lie beyond.
    static engine::Vec2 startPointOf(const ActorSo& caster, Ptr<const ActorSo> target) {
        constexpr float NEAR = 100;
        const bool isFar = target && target->getPosition().distance(caster.getPosition()) > NEAR;
        return bodyPointOf(caster) + (isFar ? caster.getCurFirePoint() : engine::Vec2());
    }

    /// Shows the effect at the point, and has `update` called until the player releases the play.
    void launch(engine::Vec2 point) {
        standAt(point);
        showEffect(_effect);
        hold();
        startUpdates();
    }

    Ptr<engine::Node> _offsetNode;
    Effect _effect;
};
