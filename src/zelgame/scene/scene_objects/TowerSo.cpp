/*
 * Adds two things to a monster: a range warning and up to three fires. The warning is tested every
 * few updates against the main player's distance, while the fires follow the HP events. Both need
 * a render object, so createRenderObject sets them up from the current state and
 * destroyRenderObject lets the fires go.
 */
#include "zelgame/scene/scene_objects/TowerSo.h"

#include <algorithm>

#include "core/utils/Math.h"
#include "platform/base/Numbers.h"
#include "zelgame/areaWar/model/constData/AreaWarConst.h"
#include "zelgame/scene/SceneController.h"
#include "zelgame/scene/components/render_objects/WarningRo.h"
#include "zelgame/scene/model/vo/MonsterVo.h"
#include "zelgame/scene/scene_objects/FigureUtil.h"
#include "zelgame/scene/scene_objects/MainPlayerSo.h"

namespace {

constexpr int UPDATES_PER_WARNING_TEST = 10;

struct HurtPhase {
    /// It shows at this share of the HP, and below.
    double hpShare;
    int effectId;
};
// Kept from the highest share to the lowest: updateHurtEffect takes the first entry as the limit
// above which nothing burns. The index is also the fire's slot and its place in the spots.
constexpr std::array<HurtPhase, TowerSo::HURT_PHASES> TOWER_HURT_PHASES{{{0.8, AreaWarConst::TowerEffect::Phase1},
                                                                         {0.6, AreaWarConst::TowerEffect::Phase2},
                                                                         {0.4, AreaWarConst::TowerEffect::Phase3}}};

/// Where the fires burn, by the model without its last digit, which is the side.
using FireSpots = std::array<engine::Vec2, TowerSo::HURT_PHASES>;
constexpr FireSpots DEFAULT_FIRE_SPOTS{{{-42, 202}, {17, 199}, {-1, 288}}};
constexpr auto TOWER_FIRE_SPOTS = constMap<int, FireSpots>({
    {701, DEFAULT_FIRE_SPOTS},
    {702, {{{-33, 238}, {29, 238}, {-6, 298}}}},
    {703, {{{-48, 208}, {16, 201}, {-9, 299}}}},
    {704, {{{-56, 260}, {24, 235}, {-12, 328}}}},
});

}  // namespace

void TowerSo::createRenderObject(const SceneLayers& layers) {
    MonsterSo::createRenderObject(layers);
    createWarningRenderObject(layers.parent);
    // A tower that comes into view already damaged gets its fires here, as earlier HP changes
    // found no render object to burn on.
    onHpChange();
}

void TowerSo::destroyRenderObject() {
    // Emptying the slots also lets addEffect light the fires anew when the tower is next drawn.
    clearEffect();
    MonsterSo::destroyRenderObject();
}

void TowerSo::createWarningRenderObject(Ptr<engine::Node> layer) {
    const auto warning = getRo()->createPartsWithParent<Parts::Warning>(layer, getVo()->getCamp());
    if (!warning) return;
    warning->setVisible(false);
    warning->setZOrder(0);
    // The warning hangs in the layer and not in the tower's node, so it needs the tower's own
    // place in the scene.
    warning->setPosition(getPosition());
}

void TowerSo::update(double dt) {
    MonsterSo::update(dt);
    // Updates without a render object are not counted.
    if (getRo() && ++_frame % UPDATES_PER_WARNING_TEST == 0) updateWarning();
}

void TowerSo::updateWarning() {
    const auto player = SceneController::getMainPlayerSo();
    const auto warning = FigureUtil::partOf<Parts::Warning>(*this);
    if (!player || !warning) return;
    const bool isNear = Math::distanceWithNoSqrt(player->getPosition(), getPosition()) <= AreaWarConst::WARNING_DIS;
    // A dead tower's warning is hidden at the next test, not at the moment of death.
    warning->updateVisible(isNear && !getVo()->isDead());
}

void TowerSo::onHpChange() {
    MonsterSo::onHpChange();
    updateHurtEffect();
}

void TowerSo::updateHurtEffect() {
    if (!getRo()) return;
    // The fallback of 1 counts a tower without a maximum HP as whole, so it does not burn.
    const double share = ratioOr(static_cast<double>(getVo()->getHp()), static_cast<double>(getVo()->getMaxHp()), 1);
    // Fires go out only when the tower is nearly whole again.
    if (share > TOWER_HURT_PHASES.front().hpShare) return clearEffect();
    // At 500 of 1000 HP the share is 0.5, so phases 0 and 1 burn and phase 2 does not. Healed to
    // 0.7, both go on burning.
    for (int phase = 0; phase < HURT_PHASES; ++phase) {
        if (share <= TOWER_HURT_PHASES.at(phase).hpShare) addEffect(phase);
    }
}

void TowerSo::addEffect(int phase) {
    Shared<EffectAnimationRo>& fire = _effectList.at(phase);
    // HP events keep coming while a fire burns; it must not start over with each.
    if (fire) return;
    fire = makeRo<EffectAnimationRo>(TOWER_HURT_PHASES.at(phase).effectId);
    if (!fire) return;
    fire->setParent(getRo()->getNode(), RenderObjectConsts::ZOrders::Effect);
    // Model 7023 gives 702 and so that row's spots; a number that is not in the table uses the
    // default ones.
    fire->setPosition(TOWER_FIRE_SPOTS.valueOr(getVo()->getModelId() / 10, DEFAULT_FIRE_SPOTS).at(phase));
    fire->playAnimation(Directions::Up, true);
}

int TowerSo::getHurtEffectCount() const {
    return static_cast<int>(
        std::count_if(_effectList.begin(), _effectList.end(), [](const auto& fire) { return fire.get(); }));
}
