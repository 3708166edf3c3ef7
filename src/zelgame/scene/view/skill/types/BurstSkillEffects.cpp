// The skills that burst where the target or the caster stands: as one effect, or as several scattered at random.
#include "core/GameMode.h"
#include "platform/base/Numbers.h"
#include "platform/base/Random.h"
#include "schema/skill.h"
#include "zelgame/scene/scene_objects/ActorSo.h"
#include "zelgame/scene/view/skill/SkillEffectBase.h"
#include "zelgame/scene/view/skill/types/SkillEffectTypes.h"

namespace {

// Asks the caster for its target at the start of the play and does not use the cast's own target
// list. Without a target the burst falls on the caster.
engine::Vec2 burstAnchor(const ActorSo& caster, bool includeDied) {
    const auto target = caster.getTarget(includeDied);
    return target ? target->getPosition() : caster.getPosition();
}

// One effect, made once and played again at each cast. The anchor is asked anew each time, so the
// same player can serve a caster who has moved.
class SingleSkillEffect : public SkillEffectBase {
public:
    using Anchor = engine::Vec2 (*)(const ActorSo& caster);

    // The height is set inside the holder, so the anchor can stay a point on the ground.
    SingleSkillEffect(SceneSkillView& view, int effectId, float height, Anchor anchor)
        : SkillEffectBase(view), _effect1(makeEffect(effectId, frontNode(), {0, height})), _anchor(anchor) {}

private:
    void start(const SkillCast& cast) override {
        standAt(_anchor(cast.caster));
        // The view has waited this long once already; the tables are written for both waits.
        const double delay = cast.skill.delay.empty() ? 0 : cast.skill.delay.front() / 1000.0;
        // A row delay of 300 waits 0.3 seconds. No delay is passed as empty rather than 0, because
        // 0 would still put the start off to a later frame.
        playEffect(_effect1, delay > 0 ? std::optional(delay) : std::nullopt);
    }

    Effect _effect1;
    // A plain function pointer, so only lambdas without captures fit.
    Anchor _anchor;
};

// Equal ends give a fixed value, as in the x of `BIG_SPIKES`.
struct Between {
    int low = 0;
    int high = 0;

    int draw() const { return game().random().between(low, high); }
};

// Start times in seconds. A scatter that looks them up by number may have no more than these
// twelve effects.
constexpr std::array SCATTER_TIMES{0.0, 0.04, 0.2, 0.17, 0.1, 0.12, 0.14, 0.09, 0.23, 0.07, 0.17, 0.18};

// Shifts a start by up to 0.2 seconds either way; a draw of 50 gives 0.1.
double scatterJitter() {
    return Between{-100, 100}.draw() / 500.0;
}

// Ignores the number, so several effects may draw the same entry.
double anyScatterTime(int) {
    const double time = game().random().pick(SCATTER_TIMES);
    return time + scatterJitter();
}

// A recipe of ranges, drawn afresh for each effect at every cast.
struct Scatter {
    int effectId = 0;
    // The number made; casts of other players throw fewer.
    int count = 0;
    /// The first ones lie behind the actors.
    int backCount = 0;
    Between x{};
    Between frontY{};
    Between backY{};
    /// In thousandths.
    Between scale{};
    /// By the effect's number, from 1.
    double (*startTime)(int number) = anyScatterTime;
    /// From one effect to the next.
    int stepX = 0;
    // Added to the drawn y of front and back effects alike.
    float height = 0;
};

// Makes every effect once, in the layer its number calls for, and only places, scales and times
// them at a cast. A group's effects stay in number order, which both the layer and the start time
// depend on.
class ScatterSkillEffect : public SkillEffectBase {
public:
    ScatterSkillEffect(SceneSkillView& view, const std::vector<Scatter>& scatters) : SkillEffectBase(view) {
        for (const Scatter& scatter : scatters) {
            Group& group = _groups.emplace_back(Group{scatter});
            for (int number = 1; number <= scatter.count; ++number) {
                // An unknown effect is stored empty, so that each number still finds its own place
                // in the list.
                group.effects.push_back(
                    makeEffect(scatter.effectId, number <= scatter.backCount ? backNode() : frontNode()));
            }
        }
    }

private:
    struct Group {
        Scatter scatter;
        std::vector<Effect> effects{};
    };

    void start(const SkillCast& cast) override {
        standAt(burstAnchor(cast.caster, true));
        const bool isOwn = cast.caster.isMainPlayerType() || cast.caster.isMainPetType();
        for (const auto& [scatter, effects] : _groups) {
            // Casts by others than the main player and his pet show half, rounded up: 6 become 3
            // and 3 become 2. The back effects come first, so a fire scatter cut to 3 keeps both
            // of them and one in front.
            const int count = isOwn ? scatter.count : (scatter.count + 1) / 2;
            for (int number = 1; number <= count; ++number) throwEffect(nth(effects, number), scatter, number);
        }
    }

    void throwEffect(const Effect& effect, const Scatter& scatter, int number) {
        if (!effect) return;
        const int x = scatter.x.draw() + (number - 1) * scatter.stepX;
        // Uses the same test as the constructor, so that the y range matches the layer the effect
        // was put in.
        const int y = (number <= scatter.backCount ? scatter.backY : scatter.frontY).draw();
        effect->setPosition(engine::Vec2(x, y) + engine::Vec2(0, scatter.height));
        effect->setScale(static_cast<float>(scatter.scale.draw()) / 1000);
        // The play waits for each effect thrown and ends with the last of them.
        playEffect(effect, scatter.startTime(number));
    }

    std::vector<Group> _groups;
};

constexpr Scatter FIRE_SCATTER{.effectId = 33001,
                               .count = 6,
                               .backCount = 2,
                               .x = {-100, 100},
                               .frontY = {-70, 0},
                               .backY = {0, 50},
                               .scale = {700, 1200}};

// Each number has its own entry in the time table, so the order of starts is roughly the same at
// every cast, apart from the jitter.
constexpr Scatter ICE_SCATTER{.effectId = 33010,
                              .count = 10,
                              .backCount = 3,
                              .x = {0, 240},
                              .frontY = {180, 240},
                              .backY = {210, 250},
                              .scale = {700, 1200},
                              .startTime = [](int number) { return nth(SCATTER_TIMES, number) + scatterJitter(); }};

// With x fixed at -80 and a step of 80, the three stand at -80, 0 and 80. None lies behind, so
// `backY` is left out.
constexpr Scatter BIG_SPIKES{.effectId = 33037,
                             .count = 3,
                             .x = {-80, -80},
                             .frontY = {-100, 0},
                             .scale = {1000, 1300},
                             .startTime = [](int) { return 0.0; },
                             .stepX = 80};

// Follows the big spikes one by one: the first starts at 0.4 seconds and the sixth at 0.9.
constexpr Scatter SMALL_SPIKES{.effectId = 33038,
                               .count = 6,
                               .backCount = 2,
                               .x = {-150, 150},
                               .frontY = {-100, 0},
                               .backY = {0, 80},
                               .scale = {800, 1200},
                               .startTime = [](int number) { return 0.3 + 0.1 * number; }};

}  // namespace

Shared<SkillEffectBase> makeSkillEffect_100(SceneSkillView& view, const SkillRow& skill) {
    const int effectId = SkillEffectBase::effectOf(skill, 1, 33014);
    // Passes false here, where the scatters pass true, so the two may choose different targets.
    const auto atTarget = [](const ActorSo& caster) { return burstAnchor(caster, false); };
    return makeShared<SingleSkillEffect>(view, effectId, SkillConsts::SKILL100_HEIGHT_DEFINE.valueOr(effectId),
                                         atTarget);
}

Shared<SkillEffectBase> makeSkillEffect_201(SceneSkillView& view, const SkillRow& skill) {
    const auto atCaster = [](const ActorSo& caster) {
        return caster.getPosition() + caster.getBodyOffset() + engine::Vec2(0, caster.getPetRideOffsetY());
    };
    // The height is 0 because the anchor already includes the body and ride offsets.
    return makeShared<SingleSkillEffect>(view, SkillEffectBase::effectOf(skill, 1, 33018), 0.0F, atCaster);
}

Shared<SkillEffectBase> makeSkillEffect_101(SceneSkillView& view, const SkillRow&) {
    return makeShared<ScatterSkillEffect>(view, std::vector{FIRE_SCATTER});
}

Shared<SkillEffectBase> makeSkillEffect_302(SceneSkillView& view, const SkillRow&) {
    return makeShared<ScatterSkillEffect>(view, std::vector{ICE_SCATTER});
}

Shared<SkillEffectBase> makeSkillEffect_402(SceneSkillView& view, const SkillRow& skill) {
    // A copy of the fire recipe: counts, ranges and times are kept, while the id, the scale and
    // the height are its own.
    Scatter scatter = FIRE_SCATTER;
    scatter.effectId = SkillEffectBase::effectOf(skill, 1);
    scatter.scale = {500, 1200};
    scatter.height = SkillConsts::SKILL402_HEIGHT_DEFINE.valueOr(scatter.effectId);
    return makeShared<ScatterSkillEffect>(view, std::vector{scatter});
}

Shared<SkillEffectBase> makeSkillEffect_404(SceneSkillView& view, const SkillRow&) {
    // Both groups share one anchor. An own cast throws 3 big and 6 small spikes, another's 2 and
    // 3.
    return makeShared<ScatterSkillEffect>(view, std::vector{BIG_SPIKES, SMALL_SPIKES});
}
