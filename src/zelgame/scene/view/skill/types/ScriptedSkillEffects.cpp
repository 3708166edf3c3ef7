// The skills that run by a script of their own: the ice sky, which takes the whole screen, and the sing at a point.
#include <functional>

#include <fmt/format.h>

#include "core/GameMode.h"
#include "core/GameScene.h"
#include "platform/base/Guard.h"
#include "platform/base/Numbers.h"
#include "platform/base/Random.h"
#include "platform/engine/scene/ColorLayer.h"
#include "platform/ui/Widget.h"
#include "schema/skill.h"
#include "zelgame/scene/model/consts/BattleConsts.h"
#include "zelgame/scene/model/vo/ActorVo.h"
#include "zelgame/scene/scene_objects/ActorSo.h"
#include "zelgame/scene/view/SceneView.h"
#include "zelgame/scene/view/skill/SceneSkillView.h"
#include "zelgame/scene/view/skill/SkillEffectBase.h"
#include "zelgame/scene/view/skill/types/SkillEffectTypes.h"

namespace {

namespace IceSky = SkillConsts::ICE_SKY_DEFINE;

// Runs a timetable of steps from update. The covers and the title lie in the shared effect layer
// of the screen, outside the play's own nodes, and so have to be removed by hand.
class IceSkySkillEffect : public SkillEffectBase {
public:
    IceSkySkillEffect(SceneSkillView& view, const SkillRow& skill) : SkillEffectBase(view), _skill(skill) {}

    // A second run is refused: start doesn't rewind the clock or the next step, so a reused object
    // would find its script already finished.
    void reset() override { fail("Skill IceSky can't use skill pool"); }

private:
    /// Their positions in the skill's effect list.
    enum Part { TITLE = 1, EXPLOSION, ICE_PITON, BIG_ICE };
    // The values run on from 9996, so in the screen layer the light lies over the dark and the
    // title over both.
    enum ZOrder { OWN_Z = 9996, DARK_Z, LIGHT_Z, TITLE_Z };
    static constexpr double COMPLETE_TIME = 4;

    struct Step {
        double time;
        std::function<void()> run;
    };

    void start(const SkillCast& cast) override {
        standAt(cast.caster.getPosition() + engine::Vec2(0, cast.caster.getMountStandHeight()));
        setZOrder(OWN_Z);
        // Must stay sorted by time, because update looks only at the next step and a late one
        // would hold up those behind it.
        _playSteps = {
            {0, [this] { _darkLayer = coverScreen(IceSky::DARK_COLOR, DARK_Z); }},
            {IceSky::SHOW_TITLE_TIME, [this] { stepShowTitle(); }},
            {IceSky::EXPLOSION_PLAY_TIME, [this] { stepExplosion(); }},
            {IceSky::ICE_PITON_SHOW_TIME, [this] { stepIcePiton(); }},
            {IceSky::BIG_ICE_SHOW_TIME_1, [this] { showBigIce(IceSky::BIG_ICE_POS_LIST_1, IceSky::SHAKE_3); }},
            {IceSky::BIG_ICE_SHOW_TIME_2, [this] { showBigIce(IceSky::BIG_ICE_POS_LIST_2, IceSky::SHAKE_4); }},
            {IceSky::BIG_ICE_SHOW_TIME_3, [this] { showBigIce(IceSky::BIG_ICE_POS_LIST_3, IceSky::SHAKE_5); }},
        };
        hold();
        startUpdates();
    }

    void update(double dt) override {
        _currentTime += dt;
        // Repeated at every update after the time has passed; removeNode skips a pointer that is
        // already empty.
        if (_currentTime > IceSky::TRUN_DARK_OVER_TIME) removeNode(_darkLayer);
        if (_currentTime > IceSky::SHOW_TITLE_TIME + IceSky::LIGHT_LAST_TIME) removeNode(_lightLayer);

        // One step at most per update. After a long frame the overdue steps follow one by one in
        // the next updates, and the play is released only when none is due, so a delay can't drop
        // any.
        if (_nextStep < _playSteps.size() && _playSteps[_nextStep].time <= _currentTime) {
            _playSteps[_nextStep++].run();
        } else if (_currentTime >= COMPLETE_TIME) {
            release();
        }
    }

    // Also covers a play that is destroyed before its script ends, which would otherwise leave the
    // dark or the title on the screen.
    void onDestroy() override {
        removeNode(_darkLayer);
        removeNode(_lightLayer);
        removeNode(_titleEffect);
        SkillEffectBase::onDestroy();
    }

    static void removeNode(const Weak<engine::Node>& node) {
        if (node) node->destroy();
    }

    /// Two casts at once share the cover that the first laid, and the first to be done with it takes it away.
    static Ptr<engine::Node> coverScreen(engine::Color color, ZOrder zOrder) {
        zel::Widget& screen = *game().scene().uiEffectLayer;
        // The name carries the order, such as iceSkyCover9997 for the dark one, so the dark and
        // the light covers are never taken for each other.
        const std::string name = fmt::format("iceSkyCover{}", static_cast<int>(zOrder));
        if (const auto laid = screen.getChildByName(name)) return laid;
        const auto cover = screen.add<engine::ColorLayer>(color, screen.getContentSize());
        cover->setName(name);
        cover->setLocalZOrder(zOrder);
        return cover;
    }

    /// The effect belongs to its parent until it has played.
    Ptr<engine::Node> flash(Part part, engine::Node& parent, engine::Vec2 point, float scale) const {
        const Effect effect = makeEffect(effectOf(_skill, part), parent, point, scale);
        if (!effect) return nullptr;
        effect->setVisible(true);
        effect->playAnimation(Directions::Up, false, {}, true);
        return effect->getNode();
    }

    void shake(Shake shake) { view().shakeScreen(shake, BattleConsts::TIME_PER_SHAKE); }

    void stepShowTitle() {
        zel::Widget& screen = *game().scene().uiEffectLayer;
        const engine::Size size = screen.getContentSize();
        // The title's position is given as a share of the screen: 0.5 on a width of 1000 would be
        // 500.
        const engine::Vec2 point(IceSky::TITLE_EFFECT_POS_X * size.width, IceSky::TITLE_EFFECT_POS_Y * size.height);
        // Its parent is the screen layer, so the title doesn't depend on where the caster stands.
        _titleEffect = flash(TITLE, screen, point, IceSky::TITLE_EFFECT_SCALE);
        if (_titleEffect) _titleEffect->setLocalZOrder(TITLE_Z);
        _lightLayer = coverScreen(IceSky::LIGHT_COLOR, LIGHT_Z);
        shake(IceSky::SHAKE_1);
    }

    void stepExplosion() {
        flash(EXPLOSION, frontNode(), {}, IceSky::EXPLOSION_EFFECT_SCALE);
        shake(IceSky::SHAKE_2);
    }

    void stepIcePiton() {
        const engine::Size area = SceneView::visibleSize();
        Random& random = game().random();
        for (int count = 0; count < IceSky::ICE_PITON_NUM; ++count) {
            // Picks a point in the visible area and then takes off the centre, so the pitons
            // spread to all sides of the caster. In an area of 1000 by 600, the point (200, 500)
            // becomes (-300, 200).
            const engine::Vec2 point{random.between(0, toInt(area.width)), random.between(0, toInt(area.height))};
            flash(ICE_PITON, frontNode(), point - area.center(), IceSky::ICE_PITON_SCALE);
        }
    }

    // Points and scales are paired by index, so no list of points may be longer than the list of
    // scales. The screen shakes once for the whole group.
    void showBigIce(const IceSky::BigIcePoints& points, Shake itsShake) {
        for (std::size_t index = 0; index < points.size(); ++index) {
            flash(BIG_ICE, frontNode(), points[index], IceSky::BIG_ICE_SCALE_LIST[index]);
        }
        shake(itsShake);
    }

    const SkillRow& _skill;
    std::vector<Step> _playSteps;
    std::size_t _nextStep = 0;
    double _currentTime = 0;
    // Held weakly, as the screen layer holds the nodes and another cast sharing a cover may
    // destroy it first.
    Weak<engine::Node> _darkLayer;
    Weak<engine::Node> _lightLayer;
    Weak<engine::Node> _titleEffect;
};

/// One effect marks the point while the caster sings, and a second follows unless the caster has died or gone.
class SingSkillEffect : public SkillEffectBase {
public:
    // The row's sing time is divided by 1000 as a floating-point number, so 1500 gives 1.5 and
    // nothing is cut off.
    SingSkillEffect(SceneSkillView& view, const SkillRow& skill)
        : SkillEffectBase(view),
          _singTime(skill.sing_time / 1000.0),
          _effect1(makeEffect(effectOf(skill, 1), backNode())),
          _effect2(makeEffect(effectOf(skill, 2), backNode())) {}

private:
    void start(const SkillCast& cast) override {
        _attacker = &cast.caster;
        // The point of the cast comes first, then the first target's position, and the caster's
        // own if there is neither.
        standAt(cast.point.value_or(cast.firstTarget ? cast.firstTarget->getPosition() : cast.caster.getPosition()));
        showEffect(_effect1, true);
        hold();
        startUpdates();
    }

    void update(double dt) override {
        // Checked before the time at every update, so a caster who dies in the last moment of the
        // sing still gets no second effect.
        if (!_attacker || _attacker->getVo()->getHp() <= 0) return release();
        // Compares the time before this update is added. For a sing of 1.5 and updates of 0.5, the
        // first three see 0, 0.5 and 1, and the fourth sees 1.5 and ends it.
        const bool isSinging = _singTime <= 0 || _curTime < _singTime;
        _curTime += dt;
        if (isSinging) return;
        // Without this, a further update could start the second effect again. The first effect is
        // dropped next, and release comes last, once the second has been started.
        stopUpdates();
        _effect1 = nullptr;
        playEffect(_effect2);
        release();
    }

    /// Without one, the sing lasts as long as the caster.
    double _singTime;
    double _curTime = 0;
    Effect _effect1;
    Effect _effect2;
    Weak<ActorSo> _attacker;
};

}  // namespace

Shared<SkillEffectBase> makeSkillEffect_7(SceneSkillView& view, const SkillRow& skill) {
    return makeShared<IceSkySkillEffect>(view, skill);
}

Shared<SkillEffectBase> makeSkillEffect_16(SceneSkillView& view, const SkillRow& skill) {
    return makeShared<SingSkillEffect>(view, skill);
}
