// The skills whose effects come up in a fixed layout, wave after wave.
#include <span>

#include "platform/base/Numbers.h"
#include "zelgame/scene/scene_objects/ActorSo.h"
#include "zelgame/scene/utils/SkillEffectUtil.h"
#include "zelgame/scene/view/skill/SkillEffectBase.h"
#include "zelgame/scene/view/skill/types/SkillEffectTypes.h"

namespace {

/// Rows of one, two and three effects on the ground ahead of the caster.
class TriangleSkillEffect : public SkillEffectBase {
public:
    // Keeps only the number: the effects can't be laid out before the facing is known, so start
    // makes them.
    TriangleSkillEffect(SceneSkillView& view, int effectId) : SkillEffectBase(view), _effectId(effectId) {}

private:
    static constexpr int ROW_COUNT = 3;
    static constexpr double ROW_TIME = 0.2;
    static constexpr int EFFECT_GAP = 190;
    static constexpr int ROW_GAP = 150;
    static constexpr engine::Vec2 ANCHOR{0.46, 0.28};
    // By direction.
    static constexpr std::array SIDE_STEP{80, 40, 95, 160, 80, 40, 95, 160};
    // Like SIDE_STEP, it has one entry for each direction, in the order of the enum's values,
    // because start uses the facing as the index.
    static constexpr std::array FORWARD_DISTANCE{180, 180, 220, 200, 170, 200, 220, 180};

    void start(const SkillCast& cast) override {
        const Directions facing = cast.caster.getDirStateConst();
        const float degrees = SkillEffectUtil::degreesOf(facing);
        const int sideStep = nth(SIDE_STEP, static_cast<int>(facing));
        const int forward = nth(FORWARD_DISTANCE, static_cast<int>(facing));
        // The layout is worked out as if the caster faced up the y axis, and turning the whole
        // node then points it the way the caster faces.
        backNode().setRotation(degrees);
        standAt(cast.caster.getPosition());

        for (int row = 0; row < ROW_COUNT; ++row) {
            for (int place = 0; place <= row; ++place) {
                // Each row begins further to the side and lies further ahead. With the first
                // entries, 80 and 180, the third row has x at -160, 30 and 220 and y at 480.
                const engine::Vec2 point(place * EFFECT_GAP - row * sideStep, forward + row * ROW_GAP);
                const Effect effect = makeEffect(_effectId, backNode(), point);
                // Ends the whole layout; effects already started play on.
                if (!effect) return;
                effect->setAnchorPoint(ANCHOR.x, ANCHOR.y);
                // Undoes the turn of the node for the picture, so only the places follow the
                // facing and each effect stays upright.
                effect->getNode()->setRotation(-degrees);
                _effectList.push_back(effect);
                // The first row also waits: the rows get 0.2, 0.4 and 0.6.
                playEffect(effect, ROW_TIME * (row + 1));
            }
        }
    }

    int _effectId;
    std::vector<Effect> _effectList;
};

// The points are only viewed, not owned, so the array behind them must last as long as the wave is
// read; here they are constants of the file. An empty time is handed to playEffect as it is.
struct Wave {
    std::optional<double> time;
    std::span<const engine::Vec2> points;
};

/// Across the screen, round the caster.
class WavesSkillEffect : public SkillEffectBase {
public:
    // All effects are made in advance and flattened into pairs of effect and time. The waves
    // themselves are not needed afterwards, and start only has to place the node and play.
    WavesSkillEffect(SceneSkillView& view, int effectId, std::span<const Wave> waves) : SkillEffectBase(view) {
        for (const Wave& wave : waves) {
            for (const auto point : wave.points)
                _effects.emplace_back(makeEffect(effectId, frontNode(), point), wave.time);
        }
    }

private:
    void start(const SkillCast& cast) override {
        // The points are offsets from the caster, so moving this one node places every wave.
        standAt(cast.caster.getPosition());
        for (const auto& [effect, time] : _effects) playEffect(effect, time);
    }

    std::vector<std::pair<Effect, std::optional<double>>> _effects;
};

constexpr int FLAME_EFFECT = 34001;
constexpr engine::Vec2 INNER_FLAMES[] = {{88, -143}, {-117, -144}, {-199, 3}, {-72, 119}, {106, 127}, {186, -51}};
constexpr engine::Vec2 OUTER_FLAMES[] = {{-370, -18}, {-256, 126}, {-18, 141},   {205, 102},
                                         {320, -53},  {150, -238}, {-112, -223}, {-336, -172}};
// Six flames come first and eight more, further out, follow at 0.4.
constexpr Wave FLAME_WAVES[] = {{std::nullopt, INNER_FLAMES}, {0.4, OUTER_FLAMES}};

constexpr int STORM_EFFECT = 34002;
constexpr engine::Vec2 FIRST_STRIKES[] = {{150, -232}, {-80, -236}, {198, -89}, {26, 26}, {-148, -94}};
constexpr engine::Vec2 SECOND_STRIKES[] = {{-142, 148}, {263, -68}, {8, -240}};
constexpr engine::Vec2 THIRD_STRIKES[] = {{188, 137}, {-261, -90}};
// Ten strikes in all: five, then three at 0.4 and two at 0.6.
constexpr Wave STORM_WAVES[] = {{std::nullopt, FIRST_STRIKES}, {0.4, SECOND_STRIKES}, {0.6, THIRD_STRIKES}};

}  // namespace

Shared<SkillEffectBase> makeSkillEffect_403(SceneSkillView& view, const SkillRow& skill) {
    return makeShared<TriangleSkillEffect>(view, SkillEffectBase::effectOf(skill, 1));
}

Shared<SkillEffectBase> makeSkillEffect_1000(SceneSkillView& view, const SkillRow&) {
    return makeShared<WavesSkillEffect>(view, FLAME_EFFECT, FLAME_WAVES);
}

Shared<SkillEffectBase> makeSkillEffect_1001(SceneSkillView& view, const SkillRow&) {
    return makeShared<WavesSkillEffect>(view, STORM_EFFECT, STORM_WAVES);
}
