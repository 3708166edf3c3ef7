// The skills whose effects stay at the caster and point away from it.
#include "core/GameMode.h"
#include "platform/base/Numbers.h"
#include "platform/base/Random.h"
#include "schema/skill.h"
#include "zelgame/scene/utils/SkillEffectUtil.h"
#include "zelgame/scene/view/SceneView.h"
#include "zelgame/scene/view/skill/SceneSkillView.h"
#include "zelgame/scene/view/skill/types/LaunchedSkillEffect.h"
#include "zelgame/scene/view/skill/types/SkillEffectTypes.h"

namespace {

// Turns its effect towards the first target's hit point, or the way the caster faces when there is
// no target. It does not travel: the holder is placed once, and the play lasts as long as the
// effect.
class AimedSkillEffect : public LaunchedSkillEffect {
public:
    using LaunchedSkillEffect::LaunchedSkillEffect;

private:
    void start(const SkillCast& cast) override {
        const engine::Vec2 from = startPointOf(cast.caster, cast.firstTarget);
        if (cast.firstTarget) {
            SkillEffectUtil::point2PointEffect(*_offsetNode, from, hitPointOf(*cast.firstTarget));
        } else {
            SkillEffectUtil::directionEffect(*_offsetNode, cast.caster.getDirStateConst());
        }
        standAt(from);
        playEffect(_effect);
    }
};

// Goes by the caster's facing alone and ignores the targets.
class DirectedSkillEffect : public LaunchedSkillEffect {
public:
    using LaunchedSkillEffect::LaunchedSkillEffect;

private:
    void start(const SkillCast& cast) override {
        const Directions facing = cast.caster.getDirStateConst();
        SkillEffectUtil::directionEffect(*_offsetNode, facing);
        // Both lists are needed, or the offset is not touched. The facing picks the entry in each,
        // and a list without that entry gives 0 on its axis.
        if (!cast.skill.offsetX.empty() && !cast.skill.offsetY.empty()) {
            const auto x = findNth(cast.skill.offsetX, static_cast<int>(facing));
            const auto y = findNth(cast.skill.offsetY, static_cast<int>(facing));
            setOffset(x ? *x : 0, y ? *y : 0);
        }
        standAt(bodyPointOf(cast.caster) + cast.caster.getCurFirePoint());
        playEffect(_effect);
    }
};

/// A bolt to each target: from the caster, or now and then from the target before.
class BoltsSkillEffect : public SkillEffectBase {
public:
    using SkillEffectBase::SkillEffectBase;

private:
    // Drawn once per cast, so about three casts in ten are chained throughout.
    static constexpr double CHAIN_CHANCE = 0.3;

    void start(const SkillCast& cast) override {
        // With the holders at the origin, the effects inside can be placed by scene coordinates.
        standAt({});
        const bool isChain = game().random().chance(CHAIN_CHANCE);
        engine::Vec2 source = cast.caster.getPosition() + cast.caster.getLocalHitPosition();
        for (const std::string& id : cast.targets) {
            const auto target = view().scene().getActor(id);
            // A missing target is passed over and the chain goes on from the last one found: with
            // B gone, A is followed by C. When none is found the play waits for nothing.
            if (!target) continue;
            const engine::Vec2 point = target->getPosition() + target->getLocalHitPosition();
            strike(effectOf(cast.skill, 1), source, point);
            // Shown without being waited for, so the bolts alone decide when the play is done.
            showEffect(_effects.emplace_back(makeEffect(effectOf(cast.skill, 2), frontNode(), point)));
            if (isChain) source = point;
        }
    }

    // The bolt stands halfway and is stretched and turned to span both points. From (0, 0) to
    // (300, 400) it stands at (150, 200) with a length of 500.
    void strike(int effectId, engine::Vec2 from, engine::Vec2 to) {
        const Effect bolt = makeEffect(effectId, frontNode(), (from + to) / 2);
        if (!bolt) return;
        _effects.push_back(bolt);
        playEffect(bolt);
        // Stretching and turning are left to the load callback. It holds the bolt by reference,
        // and `_effects` keeps that bolt alive.
        bolt->setLoadCallback({this, [&bolt = *bolt, from, to] {
                                   SkillEffectUtil::stretchEffect(bolt, from.distance(to));
                                   SkillEffectUtil::point2PointEffect(*bolt.getNode(), from, to);
                               }});
    }

    std::vector<Effect> _effects;
};

}  // namespace

// Nothing is made ahead, because the number of bolts depends on the targets of each cast.
Shared<SkillEffectBase> makeSkillEffect_9(SceneSkillView& view, const SkillRow&) {
    return makeShared<BoltsSkillEffect>(view);
}

Shared<SkillEffectBase> makeSkillEffect_301(SceneSkillView& view, const SkillRow& skill) {
    return makeShared<AimedSkillEffect>(view, SkillEffectBase::effectOf(skill, 1));
}

Shared<SkillEffectBase> makeSkillEffect_303(SceneSkillView& view, const SkillRow& skill) {
    return makeShared<DirectedSkillEffect>(view, SkillEffectBase::effectOf(skill, 1));
}
