// The skills whose effect flies: straight on, after its target, in a curve, or in a leap.
#include "core/GameMode.h"
#include "platform/base/Random.h"
#include "platform/engine/action/Action.h"
#include "platform/engine/animation/AnimationData.h"
#include "platform/engine/scene/Sprite.h"
#include "schema/skill.h"
#include "zelgame/scene/model/consts/BattleConsts.h"
#include "zelgame/scene/utils/SkillEffectUtil.h"
#include "zelgame/scene/view/SceneView.h"
#include "zelgame/scene/view/skill/SceneSkillView.h"
#include "zelgame/scene/view/skill/types/LaunchedSkillEffect.h"
#include "zelgame/scene/view/skill/types/SkillEffectTypes.h"

namespace {

// The length covered in one update. Missiles and homing effects share this speed, whoever casts
// them.
float flightStep(double dt) {
    return static_cast<float>(BattleConsts::PET_SKILL_FLY_SPEED * dt);
}

/// Flies a given length.
class MissileSkillEffect : public LaunchedSkillEffect {
public:
    using LaunchedSkillEffect::LaunchedSkillEffect;

protected:
    // Turns the effect towards the point and lets it fly on beyond it by the width of the visible
    // area, so that it doesn't stop at the target. With the point 300 away and a view 1000 wide,
    // it flies 1300.
    void flyThrough(engine::Vec2 from, engine::Vec2 through) {
        SkillEffectUtil::point2PointEffect(*_offsetNode, from, through);
        fly(from, through, from.distance(through) + SceneView::visibleSize().width);
    }

    void fly(engine::Vec2 from, engine::Vec2 towards, float length) {
        // Two equal points have no direction between them, so the flight then goes straight up;
        // otherwise the heading has length 1, which advance relies on when it multiplies it by the
        // step.
        _heading = from == towards ? engine::Vec2(0, 1) : (towards - from).normalized();
        _flyRemainLength = length;
        // Comes last, because launch starts the updates, and they read the heading and the
        // remaining length.
        launch(from);
    }

    /// False once the flight is over.
    bool advance(engine::Vec2 heading, double dt) {
        const float step = flightStep(dt);
        // The length is used up before the move, and the step that exhausts it is not flown: with
        // 5 left and a step of 8, the rest is -3, the position stays and the result is false.
        // Later calls keep returning false, which the curving effect uses while it stands.
        _flyRemainLength -= step;
        if (_flyRemainLength > 0) setPosition(getPosition() + heading * step);
        return _flyRemainLength > 0;
    }

    void update(double dt) override {
        if (!advance(_heading, dt)) release();
    }

    // Stays as fly set it for the whole flight; a subclass may pass advance a turned copy instead.
    engine::Vec2 _heading;

private:
    float _flyRemainLength = 0;
};

// The flight and the hit are independent: the missile flies on past the target, while a delayed
// call plays the hit effect at the moment the missile should reach the hit point.
class ProjectileSkillEffect : public MissileSkillEffect {
public:
    using MissileSkillEffect::MissileSkillEffect;

private:
    void start(const SkillCast& cast) override {
        const auto target = cast.caster.getTarget();
        // Without a target nothing is launched and no hit is scheduled.
        if (!target) return;
        const engine::Vec2 from = startPointOf(cast.caster, target);
        const engine::Vec2 hitPoint = hitPointOf(*target);

        // Runs after start has returned, so the targets are copied and the caster is held weakly,
        // as it may vanish meanwhile. The skill row is held by reference and has to outlive the
        // delay.
        const auto playHitedEffect = [this, targets = cast.targets, caster = Weak(&cast.caster), &skill = cast.skill] {
            view().playTargetEffect(targets, skill.hit_effect, caster, skill.id);
        };
        // The time is distance over speed, the same speed that moves the missile: 500 away at a
        // speed of 1000 would give 0.5. It is fixed here, so a target that moves doesn't change
        // it.
        after(from.distance(hitPoint) / BattleConsts::PET_SKILL_FLY_SPEED, {this, playHitedEffect});
        flyThrough(from, hitPoint);
    }
};

// Sets out from the caster's plain position instead of a fire point, aims at the cast's first
// target, and plays no hit effect of its own.
class PetProjectileSkillEffect : public MissileSkillEffect {
public:
    PetProjectileSkillEffect(SceneSkillView& view, int effectId)
        : MissileSkillEffect(view, effectId,
                             {SkillConsts::PET_SKILL_DEFINE::OFFSET_X, SkillConsts::PET_SKILL_DEFINE::OFFSET_Y}) {
        // Raises the turning node itself, while the offset given to the base lies inside that node
        // and turns with it.
        _offsetNode->setPositionY(SkillConsts::PET_SKILL_DEFINE::EFFECT_WHOLE_OFFSET_Y);
    }

private:
    void start(const SkillCast& cast) override {
        if (cast.firstTarget) flyThrough(cast.caster.getPosition(), hitPointOf(*cast.firstTarget));
    }
};

/// Sets out beside the line to its target, bends across it, and stands for a moment where it ends.
class CurvingSkillEffect : public MissileSkillEffect {
public:
    explicit CurvingSkillEffect(SceneSkillView& view) : MissileSkillEffect(view, WHIRL_EFFECT, AHEAD) {}

private:
    static constexpr int WHIRL_EFFECT = 33042;
    static constexpr float LENGTH = 600;
    static constexpr double STAND_TIME = 0.4;

    // Everything the flight changes is set anew here, before fly starts the updates.
    void start(const SkillCast& cast) override {
        const auto target = cast.caster.getTarget();
        if (!target) return;
        Random& random = game().random();
        // The angle and its speed get the same sign. As update subtracts the speed, the angle
        // shrinks to zero and then grows on the other side: from 15 at a speed of 60 it is 0 after
        // 0.25 and -15 after 0.5.
        const int side = random.chance(0.5) ? 1 : -1;
        _angle = side * random.between(10, 20);
        _angleSpeed = side * random.between(40, 80);
        _standTime = STAND_TIME;
        // The target only gives the direction. The path is LENGTH long however near or far the
        // target is.
        fly(startPointOf(cast.caster, target), hitPointOf(*target), LENGTH);
    }

    void update(double dt) override {
        _angle -= _angleSpeed * dt;
        // The turn is applied to the unchanged first heading each time, so the angle is the whole
        // deviation and no rounding piles up. The sign is reversed because the angle is kept
        // counter-clockwise.
        if (advance(engine::Affine::rotation(static_cast<float>(-_angle)).apply(_heading), dt)) return;
        // Reached only once the length is used up; the effect then stays where it is until the
        // standing time has run out.
        _standTime -= dt;
        if (_standTime <= 0) release();
    }

    /// Counter-clockwise, in degrees.
    double _angle = 0;
    double _angleSpeed = 0;
    double _standTime = 0;
};

// Follows a moving target: each update measures the way that remains and goes one step along it,
// and the hit effect plays on arrival rather than by a timer.
class HomingSkillEffect : public LaunchedSkillEffect {
public:
    using LaunchedSkillEffect::LaunchedSkillEffect;

private:
    /// The frames between two turns: fewer for the casters whom the player watches.
    static int turnIntervalOf(const ActorSo& caster) {
        // Tested before isPetType, so that a main pet gets 2 even if it counts as a pet as well.
        if (caster.isMainPetType() || caster.isPlayerType() || caster.isMainPlayerType()) return 2;
        return caster.isPetType() ? 4 : 6;
    }

    void start(const SkillCast& cast) override {
        if (!cast.firstTarget) return;
        _targetSo = cast.firstTarget;
        _attackerSo = &cast.caster;
        _skill = &cast.skill;
        // The height of the hit point above the target's position is taken once; the position and
        // the jumping height are read again at every update.
        _hurtOffsetY = hitPointOf(*_targetSo).y - _targetSo->getPosition().y;
        _calculateLevel = turnIntervalOf(cast.caster);
        // Zero makes the first refreshData turn the effect at once, before it is shown.
        _framesToTurn = 0;
        setPosition(startPointOf(cast.caster, cast.firstTarget));
        // The position has to be set before this, since the way is measured from it. If nothing
        // remains to fly, the effect is not launched and no hit effect plays.
        if (refreshData() != engine::Vec2()) launch(getPosition());
    }

    /// What remains to fly.
    engine::Vec2 refreshData() {
        if (!_targetSo) return {};
        const auto aim = _targetSo->getPosition() + engine::Vec2(0, _hurtOffsetY + _targetSo->getBodyJumpingHeight());
        // Only the turning of the picture is thinned out; the way itself is exact on every call.
        // With an interval of 2, the first call turns and sets the counter to 2, the next two
        // count it down, and the fourth turns again.
        if (_framesToTurn-- == 0) {
            SkillEffectUtil::point2PointEffect(*_offsetNode, getPosition(), aim);
            _framesToTurn = _calculateLevel;
        }
        return aim - getPosition();
    }

    void update(double dt) override {
        const engine::Vec2 way = refreshData();
        const float step = flightStep(dt);
        // A step that would reach or pass the aim counts as arrival: with 10 left and a step of
        // 12, the hit follows at once, so the effect can't overshoot and swing back.
        if (step < way.length()) return setPosition(getPosition() + way.normalized() * step);
        // A target that has gone gives a zero way, which also ends up here; the play is then
        // released without a hit.
        if (_targetSo) view().playTargetEffect(*_targetSo, _skill->hit_effect, _attackerSo, _skill->id);
        release();
    }

    Weak<ActorSo> _targetSo;
    Weak<ActorSo> _attackerSo;
    Ptr<const SkillRow> _skill;
    float _hurtOffsetY = 0;
    int _calculateLevel = 0;
    int _framesToTurn = 0;
};

/// Jumps to the target's feet, where a second effect follows.
class LeapSkillEffect : public LaunchedSkillEffect {
public:
    // The second effect hangs directly in the front node, which the jump moves, so it appears
    // where the leap has ended.
    LeapSkillEffect(SceneSkillView& view, const SkillRow& skill)
        : LaunchedSkillEffect(view, effectOf(skill, 1), AHEAD),
          _effectGround(makeEffect(effectOf(skill, 2), frontNode())) {}

private:
    static constexpr float MIN_DISTANCE = 50;
    static constexpr Shake LANDING_SHAKE{3, 1, 1};
    static constexpr double LANDING_SHAKE_PHASE = 0.03;
    static constexpr int TRAIL_OPACITY = 180;
    static constexpr double TRAIL_FADE_TIME = 0.3;

    void start(const SkillCast& cast) override {
        const auto target = cast.caster.getTarget();
        if (!target) return;
        const engine::Vec2 from = startPointOf(cast.caster, target);
        const float distance = from.distance(target->getPosition());
        // Too near for a leap: neither the jump nor the ground effect plays.
        if (distance <= MIN_DISTANCE) return;

        const int skillId = cast.skill.id;
        const bool isOwn = cast.caster.isMainPlayerType();
        _shakes = isOwn && SkillConsts::SkillWithShake.contains(skillId);
        launch(from);
        // The updates serve only to draw the trail, so they are stopped for casts that have none.
        // This must follow launch, which starts them; the play stays held until land.
        if (!isOwn || !SkillConsts::SkillWithShadow.contains(skillId)) stopUpdates();

        namespace action = engine::action;
        // Longer leaps take longer at the same average speed and rise higher: 600 at a speed of
        // 1200 would take 0.5 and rise by 200.
        const double time = distance / SkillConsts::SkillWithSpeed.valueOr(skillId, SkillConsts::LEAP_SPEED);
        // The landing point is fixed here, so a target that walks away is not followed.
        const auto jump = action::jumpTo(time, target->getPosition(), distance / 3).eased(engine::easing::sineIn);
        frontNode().runAction(action::sequence({jump, action::call({this, &LeapSkillEffect::land})}));
    }

    // Runs as the last part of the action on the front node. The ground effect is started before
    // release gives up the hold that launch took.
    void land() {
        stopUpdates();
        if (_effect) _effect->setVisible(false);
        playEffect(_effectGround);
        if (_shakes) view().shakeScreen(LANDING_SHAKE, LANDING_SHAKE_PHASE);
        release();
    }

    void update(double) override {
        // Leaves a shadow on every other update, beginning with the first.
        if (_shadowIndex++ % 2 == 0 && _effect) createEffectShadow();
    }

    void createEffectShadow() {
        const auto data = _effect->getCurrentAnimationData();
        if (!data || data->getFrames().empty()) return;
        const auto& frame = data->getFrames().front();
        // Added to the view's front node and not to the leaping one, so that each shadow stays
        // behind where it was dropped. It fades and removes itself, independently of the play.
        const auto shadow = view().frontNode().add<engine::Sprite>(engine::SpriteFrame(frame.picture, frame.source));
        shadow->setAnchorPoint(0, 0);
        // Sums the place of the leap, the effect's offset and the frame's origin. The anchor is
        // set to the corner above to suit that origin.
        shadow->setPosition(frontNode().getPosition() + _effect->getNode()->getPosition() + frame.target.origin());
        shadow->setOpacity(TRAIL_OPACITY);
        shadow->runAction(
            engine::action::sequence({engine::action::fadeOut(TRAIL_FADE_TIME), engine::action::removeSelf()}));
    }

    Effect _effectGround;
    int _shadowIndex = 0;
    bool _shakes = false;
};

}  // namespace

Shared<SkillEffectBase> makeSkillEffect_8(SceneSkillView& view, const SkillRow& skill) {
    return makeShared<PetProjectileSkillEffect>(view, SkillEffectBase::effectOf(skill, 1));
}

Shared<SkillEffectBase> makeSkillEffect_300(SceneSkillView& view, const SkillRow& skill) {
    // AHEAD puts the effect in front of its turning point; the homing effect below is made without
    // an offset and turns about its own place.
    return makeShared<ProjectileSkillEffect>(view, SkillEffectBase::effectOf(skill, 1), LaunchedSkillEffect::AHEAD);
}

Shared<SkillEffectBase> makeSkillEffect_400(SceneSkillView& view, const SkillRow& skill) {
    return makeShared<HomingSkillEffect>(view, SkillEffectBase::effectOf(skill, 1));
}

Shared<SkillEffectBase> makeSkillEffect_405(SceneSkillView& view, const SkillRow&) {
    return makeShared<CurvingSkillEffect>(view);
}

Shared<SkillEffectBase> makeSkillEffect_500(SceneSkillView& view, const SkillRow& skill) {
    return makeShared<LeapSkillEffect>(view, skill);
}
