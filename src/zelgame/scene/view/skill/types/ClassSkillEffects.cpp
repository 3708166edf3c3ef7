// The skills of the two classes: the caster gathers its strength, and then the skill's own effects follow.
#include "core/GameMode.h"
#include "core/managers/TimerManager.h"
#include "core/utils/Math.h"
#include "zelgame/scene/model/consts/BattleConsts.h"
#include "zelgame/scene/scene_objects/ActorSo.h"
#include "zelgame/scene/utils/SkillEffectUtil.h"
#include "zelgame/scene/view/skill/SceneSkillView.h"
#include "zelgame/scene/view/skill/SkillEffectBase.h"
#include "zelgame/scene/view/skill/types/SkillEffectTypes.h"

namespace {

constexpr int MAN_GATHER_EFFECT = 30020;
constexpr int WOMAN_GATHER_EFFECT = 30120;
constexpr Shake CLASS_SHAKE{SkillConsts::SKILL_4_SHAKE_TIMES, SkillConsts::SKILL_4_SHAKE_RANGE1,
                            SkillConsts::SKILL_4_SHAKE_RANGE2};

// The look's second effect and the rain's third one are described this way. The time goes to
// playEffect with the effect, and the scale is used once, when the effect is made.
struct TimedEffect {
    int id = 0;
    double time = 0;
    float scale = 1;
};

// Filled by position in the factories below, so the order of the fields matters. A look that stops
// after the second effect keeps the default shake, and shakeTime counts only when start finds
// shake.times above zero.
struct ClassSkillLook {
    int gatherEffect = 0;
    TimedEffect second{};
    /// For the main player's casts.
    Shake shake{};
    double shakeTime = 0;
};

/// As it stands, both effects are at the height of the saddle.
class ClassSkillEffect : public SkillEffectBase {
public:
    // Both effects are made here, once, and start only places and plays them. The gathering effect
    // has a fixed scale of 2, while the second takes its scale from the look.
    ClassSkillEffect(SceneSkillView& view, const ClassSkillLook& look)
        : SkillEffectBase(view),
          _look(look),
          _effect1(makeEffect(look.gatherEffect, frontNode(), {}, 2)),
          _effect2(makeEffect(look.second.id, frontNode(), {}, look.second.scale)) {}

protected:
    static engine::Vec2 saddleOf(const ActorSo& caster) { return {0, caster.getMountStandHeight()}; }

    // Called by start before anything plays, and not from the constructor, so that the override of
    // a subclass is reached and the caster's position and direction are those of the cast.
    virtual void arrange(const ActorSo& caster) { standAt(caster.getPosition() + saddleOf(caster)); }

    void start(const SkillCast& cast) override {
        arrange(cast.caster);
        playEffect(_effect1);
        playEffect(_effect2, _look.second.time);
        // Other players' casts play the same effects but leave the screen still.
        if (_look.shake.times > 0 && cast.caster.isMainPlayerType()) shakeScreen();
    }

    ClassSkillLook _look;
    Effect _effect1;
    Effect _effect2;

private:
    /// The shake may come after the play is done, so the view owns its timer.
    void shakeScreen() {
        // The lambda keeps the view and a copy of the shake, and nothing of this object, which may
        // be gone when the timer fires.
        const auto shake = [&view = view(), shake = _look.shake] {
            view.shakeScreen(shake, BattleConsts::TIME_PER_SHAKE);
        };
        game().timerManager().delayToTime({view(), shake}, _look.shakeTime);
    }
};

class SlashSkillEffect : public ClassSkillEffect {
public:
    using ClassSkillEffect::ClassSkillEffect;

private:
    // Turns the whole front node after the base has placed it, so both effects swing round the
    // saddle point together.
    void arrange(const ActorSo& caster) override {
        ClassSkillEffect::arrange(caster);
        frontNode().setRotation(SkillEffectUtil::degreesOf(caster.getDirStateConst()));
    }
};

/// The second effect points ahead, and a third comes down there.
class RainSkillEffect : public ClassSkillEffect {
public:
    // The base has already made the second effect under the front node; here it moves under a node
    // of its own, so that it can turn with the caster while the gathering effect and the third
    // stay unturned.
    RainSkillEffect(SceneSkillView& view, const ClassSkillLook& look, const SkillConsts::TurnedEffectDefine& define,
                    TimedEffect third)
        : ClassSkillEffect(view, look),
          _offsetNode2(frontNode().add<engine::Node>()),
          _effect3(makeEffect(third.id, frontNode(), {}, third.scale)),
          _thirdTime(third.time) {
        // The node carries the outer offset and the effect the inner one. Turning the node
        // therefore swings the effect round the node's own point, not round the caster.
        _offsetNode2->setPosition(define.WHOLE_OFFSET_X_2, define.WHOLE_OFFSET_Y_2);
        // The second effect may be missing; the third is already made by then and still plays.
        if (!_effect2) return;
        _effect2->setParent(_offsetNode2);
        _effect2->setPosition(define.OFFSET_X_2, define.OFFSET_Y_2);
    }

private:
    // Directions that are not listed fall back to SIDEWAYS_DISTANCE: Down gives 100, an unlisted
    // one 200.
    static constexpr auto FORWARD_DISTANCE = constMap<Directions, double>(
        {{Directions::Up, 170}, {Directions::RightUp, 150}, {Directions::RightDown, 150}, {Directions::Down, 100}});
    static constexpr double SIDEWAYS_DISTANCE = 200;

    // Replaces the base placement instead of extending it: the front node stands at the caster's
    // own position, because the third effect is measured from there.
    void arrange(const ActorSo& caster) override {
        standAt(caster.getPosition());
        // The node is not raised to the saddle here, so the gathering effect gets the height as
        // its own offset, read anew for each cast.
        if (_effect1) _effect1->setPosition(saddleOf(caster));
        SkillEffectUtil::directionEffect(*_offsetNode2, caster.getDirStateConst());
        // Two directions are in play: the view direction picks the distance, and the direction
        // state decides which way that distance is laid off.
        const double distance = FORWARD_DISTANCE.valueOr(caster.getViewDirStateConst(), SIDEWAYS_DISTANCE);
        // Measured from an empty point, since the position is relative to the front node, which
        // already stands at the caster.
        if (_effect3) _effect3->setPosition(Math::getSoDirPt({}, caster.getDirStateConst(), distance));
    }

    void start(const SkillCast& cast) override {
        // The base runs first because it calls arrange, which puts the third effect in its place
        // before it plays.
        ClassSkillEffect::start(cast);
        playEffect(_effect3, _thirdTime);
    }

    Ptr<engine::Node> _offsetNode2;
    Effect _effect3;
    double _thirdTime;
};

/// Rays run out along the ground.
class RaysSkillEffect : public ClassSkillEffect {
public:
    // RAY_TIME is also the time of the shake, so the screen shakes as the rays are due.
    explicit RaysSkillEffect(SceneSkillView& view)
        : ClassSkillEffect(view, {MAN_GATHER_EFFECT, {30040, 0.4}, CLASS_SHAKE, RAY_TIME}) {
        initBackEffect();
    }

private:
    static constexpr int RAY_EFFECT = 30041;
    static constexpr double RAY_TIME = 1.1;
    static constexpr float RAY_WIDTH = 1.2F;

    void initBackEffect() {
        using namespace SkillConsts::MALE_SKILL4_DEFINE;
        // Each ray hangs in a holder turned by its angle and is shifted only along the holder's y
        // axis, so the turn carries it outwards in that direction. The three lists are read by the
        // same index and must match in length.
        for (std::size_t index = 0; index < ANGLE_LIST.size(); ++index) {
            const auto holder = backNode().add<engine::Node>();
            holder->setRotation(ANGLE_LIST[index]);
            const Effect ray = makeEffect(RAY_EFFECT, *holder, {0, YPOS_LIST[index]});
            // Stops at the first ray that can't be made; those already in the list still play.
            if (!ray) return;
            // The second half of the list is flipped left to right by a negative x scale. The
            // division rounds down, so of five angles the indexes 2 to 4 would be mirrored.
            const bool isMirrored = index >= ANGLE_LIST.size() / 2;
            ray->getNode()->setScale(isMirrored ? -RAY_WIDTH : RAY_WIDTH, SCALEY_LIST[index]);
            _rays.push_back(ray);
        }
    }

    void start(const SkillCast& cast) override {
        ClassSkillEffect::start(cast);
        // The rays lie on the ground, so their node takes the caster's position without the saddle
        // height that the front effects get.
        backNode().setPosition(cast.caster.getPosition());
        for (const Effect& ray : _rays) playEffect(ray, RAY_TIME);
    }

    std::vector<Effect> _rays;
};

}  // namespace

Shared<SkillEffectBase> makeSkillEffect_1(SceneSkillView& view, const SkillRow&) {
    return makeShared<SlashSkillEffect>(view, ClassSkillLook{MAN_GATHER_EFFECT, {30021, 0.4}});
}

Shared<SkillEffectBase> makeSkillEffect_4(SceneSkillView& view, const SkillRow&) {
    return makeShared<SlashSkillEffect>(view, ClassSkillLook{WOMAN_GATHER_EFFECT, {30121, 0.4}});
}

Shared<SkillEffectBase> makeSkillEffect_6(SceneSkillView& view, const SkillRow&) {
    return makeShared<ClassSkillEffect>(view, ClassSkillLook{WOMAN_GATHER_EFFECT, {30140, 0.2, 1.2F}, CLASS_SHAKE, 1});
}

Shared<SkillEffectBase> makeSkillEffect_2(SceneSkillView& view, const SkillRow&) {
    // Both ranges are the first range of the class shake, and it shakes twice.
    constexpr Shake SOFT_SHAKE{2, CLASS_SHAKE.range1, CLASS_SHAKE.range1};
    return makeShared<RainSkillEffect>(view, ClassSkillLook{MAN_GATHER_EFFECT, {30030, 0.5}, SOFT_SHAKE, 1.7},
                                       SkillConsts::MALE_SKILL3_DEFINE, TimedEffect{30031, 0.7});
}

Shared<SkillEffectBase> makeSkillEffect_5(SceneSkillView& view, const SkillRow&) {
    return makeShared<RainSkillEffect>(view, ClassSkillLook{WOMAN_GATHER_EFFECT, {30130, 0.5}},
                                       SkillConsts::FEMALE_SKILL2_DEFINE, TimedEffect{30131, 0.8, 1.1F});
}

Shared<SkillEffectBase> makeSkillEffect_13(SceneSkillView& view, const SkillRow&) {
    return makeShared<RaysSkillEffect>(view);
}
