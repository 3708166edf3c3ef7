/*
 * Builds the parts a figure is drawn from and keeps them in the right order over each other. A
 * layered part takes its z order from the action, the direction and its layer whenever it plays,
 * so the order changes together with the picture. Wings also decide at each play whether they
 * show, and mounts translate the rider's action into one of their own. Several of these choices
 * depend on the owner's state, and each has an answer for a part without an owner.
 */
#include "zelgame/scene/components/render_objects/FigureParts.h"

#include <algorithm>
#include <utility>

#include "core/sdk/Sdk.h"
#include "schema/effect.h"
#include "zelgame/mount/model/constData/MountDefine.h"
#include "zelgame/scene/model/consts/BattleConsts.h"
#include "zelgame/scene/model/vo/PlayerVo.h"
#include "zelgame/scene/model/vo/StatueVo.h"
#include "zelgame/scene/scene_objects/ActorSo.h"

namespace {

using PartLayer = DynamicZOrderConsts::Type;

constexpr int CONVOY_PET_Z_STEP = 9;
constexpr float SHADOW_SCALE = 0.8F;

/// Empty for a part without an owner, too.
template <class Vo>
Ptr<Vo> ownerRecordAs(const BaseRo& part) {
    return part.getOwner() ? part.getOwner()->getVo().as<Vo>() : nullptr;
}

}  // namespace

LayeredPartRo::LayeredPartRo(int modelId, PartLayer layer, std::optional<int> zOrder, Callback<> onDownloaded)
    : SplitModelAnimationRo(modelId, layer == PartLayer::HorseFront, std::move(onDownloaded)),
      _layer(layer),
      _fixedZOrder(zOrder) {}

void LayeredPartRo::playAnimation(Actions action, Directions direction, bool repeats, Callback<> onEnd, bool force) {
    refreshZorder(action, direction);
    SplitModelAnimationRo::playAnimation(action, direction, repeats, std::move(onEnd), force);
}

void LayeredPartRo::refreshZorder(Actions action, Directions direction) {
    setZOrder(DynamicZOrderConsts::getZOrder(action, direction, _layer));
}

BodyRo::BodyRo(int modelId, Callback<> onDownloaded, Parts bodyPart)
    : LayeredPartRo(modelId, PartLayer::Body, RenderObjectConsts::ZOrders::Body, std::move(onDownloaded)),
      _bodyPart(bodyPart) {}

void BodyRo::refreshZorder(Actions action, Directions direction) {
    if (_bodyPart != Parts::ConvoyPet) return LayeredPartRo::refreshZorder(action, direction);
    const Directions drawn = DrawnDirection::of(direction).direction;
    const bool facesAway = drawn == Directions::Up || drawn == Directions::RightUp;
    // The convoy pet starts from the order of a body and moves 9 away from it: behind when it is
    // drawn facing up or right-up, in front otherwise. A body order of 20 would give 11 or 29.
    setZOrder(DynamicZOrderConsts::getZOrder(action, direction, PartLayer::Body) +
              (facesAway ? -CONVOY_PET_Z_STEP : CONVOY_PET_Z_STEP));
}

// Skips the layered play, and with it the new z order, which is meant for the scene.
void BodyRo::playInUI(Actions action, Directions direction, bool repeats, Callback<> onEnd, bool force) {
    SplitModelAnimationRo::playAnimation(action, direction, repeats, std::move(onEnd), force);
}

HairRo::HairRo(int modelId, Callback<> onDownloaded)
    : LayeredPartRo(modelId, PartLayer::Hair, RenderObjectConsts::ZOrders::Body, std::move(onDownloaded)) {}

WeaponRo::WeaponRo(int modelId, Callback<> onDownloaded)
    : LayeredPartRo(modelId, PartLayer::Weapon, RenderObjectConsts::ZOrders::Weapon, std::move(onDownloaded)) {}

WingRo::WingRo(int modelId, Side side, Callback<> onDownloaded)
    : LayeredPartRo(modelId, side == WingDirLeft ? PartLayer::WingLeft : PartLayer::WingRight, std::nullopt,
                    std::move(onDownloaded)) {}

void WingRo::playAnimation(Actions action, Directions direction, bool repeats, Callback<> onEnd, bool force) {
    // First, since a hidden wing would put the play off, and then drop it unless it repeats.
    dropHeldBack();
    // Decided afresh at each play, so hidden wings come back with the first action that allows
    // them.
    setVisible(getShowWing(action));
    LayeredPartRo::playAnimation(action, direction, repeats, std::move(onEnd), force);
}

// The order of the tests matters: an owner of the other type shows its wings even in the three
// actions that hide them for the rest. After that the actor's state decides, and a part without an
// actor keeps its wings visible.
bool WingRo::getShowWing(Actions action) const {
    if (getOwner() && getOwner()->isOtherType()) return true;
    if (action == BattleConsts::MODEL_RES_ACTION_JUMP2 || action == BattleConsts::MODEL_RES_ACTION_JUMP3 ||
        action == BattleConsts::MODEL_RES_ACTION_ATT5) {
        return false;
    }
    const auto actor = getOwner().as<ActorSo>();
    return !actor || !(actor->isDiedState() || actor->getIsSwimState() || actor->getRideIsChanging());
}

// Holds until the next play, which works out the order from action and direction again.
void WingRo::updateOrder(bool isFront) {
    setZOrder(isFront ? RenderObjectConsts::ZOrders::WingFront : RenderObjectConsts::ZOrders::WingBack);
}

HorseRo::HorseRo(int modelId, PartLayer layer, int zOrder, Callback<> onDownloaded)
    : LayeredPartRo(modelId, layer, zOrder, std::move(onDownloaded)) {
    if (!Sdk::get().isIos) setReservedForRemove(true);
}

void HorseRo::playAnimation(Actions action, Directions direction, bool repeats, Callback<> onEnd, bool force) {
    refreshZorder(action, direction);
    // The z order above follows the action asked for, while the model plays the translated one.
    // The layered play would use a single action for both, so it is passed over.
    SplitModelAnimationRo::playAnimation(getActionName(action), direction, repeats, std::move(onEnd), force);
}

// The first match wins. A flying mount stands whatever is asked, even for RideMove. For other
// mounts RideMove becomes Move and RideStand becomes Stand, and an owner of the other type gets
// Stand for the remaining actions. A rider who jumps or is changing mounts gets Move, one flying
// to another map Stand. Anything else is played as asked.
Actions HorseRo::getActionName(Actions asked) const {
    const auto& flying = MountDefine::FlyMountList;
    if (std::find(flying.begin(), flying.end(), getRealConfigId()) != flying.end()) return Actions::Stand;
    if (asked == Actions::RideMove) return Actions::Move;
    if (asked == Actions::RideStand || (getOwner() && getOwner()->isOtherType())) return Actions::Stand;
    const auto rider = getOwner().as<ActorSo>();
    if (!rider) return asked;
    if (rider->isJumpClassfyState() || rider->getRideIsChanging()) return Actions::Move;
    return rider->isChangeMapFlyState() ? Actions::Stand : asked;
}

void HorseRo::setTotalTime(Actions action, Directions drawn, double seconds) {
    // Times have to be set for the action that really plays: a time given for RideMove on a
    // walking mount belongs to Move.
    LayeredPartRo::setTotalTime(getActionName(action), drawn, seconds);
}

void HorseRo::resetTotalTime(Actions action, Directions drawn, double delayFactor) {
    LayeredPartRo::resetTotalTime(getActionName(action), drawn, delayFactor);
}

HorseBackRo::HorseBackRo(int modelId, Callback<> onDownloaded)
    : HorseRo(modelId, PartLayer::HorseBack, RenderObjectConsts::ZOrders::HorseBack, std::move(onDownloaded)) {}

HorseFrontRo::HorseFrontRo(int modelId, Callback<> onDownloaded)
    : HorseRo(modelId, PartLayer::HorseFront, RenderObjectConsts::ZOrders::HorseFront, std::move(onDownloaded)) {}

void HorseFrontRo::setOpacity(int opacity) {
    const auto player = ownerRecordAs<PlayerVo>(*this);
    // For a player with a tank type above 0 only an opacity of 0 gets through, so the front part
    // can be hidden but not made visible this way.
    if (opacity > 0 && player && player->getTankType() > 0) return;
    HorseRo::setOpacity(opacity);
}

HorseStandRo::HorseStandRo(int modelId, Callback<> onDownloaded)
    : ModelAnimationRo(modelId, false, std::move(onDownloaded)) {}

bool HorseStandRo::notFlip() const {
    const auto statue = ownerRecordAs<StatueVo>(*this);
    // True without a statue record, or when the statue names a ride stand model of its own.
    return !statue || statue->getRideStandModelId() != 0;
}

void HorseStandRo::playAnimation(Actions action, Directions direction, bool repeats, Callback<> onEnd, bool force) {
    // A part that does not flip plays only the first time; later calls return here, and their end
    // callback is not run. The flag is set on the first call in either case.
    if (std::exchange(_isPlayed, true) && notFlip()) return;
    const auto rider = getOwner().as<ActorSo>();
    const bool changesMap = rider && rider->isChangeMapFlyState();
    ModelAnimationRo::playAnimation(changesMap ? Actions::Stand : action, direction, repeats, std::move(onEnd), force);
}

ShadowBodyRo::ShadowBodyRo(int modelId, Callback<> onDownloaded)
    : SplitModelAnimationRo(modelId, false, std::move(onDownloaded)) {}

ShadowRo::ShadowRo() {
    setTexture("ui/battle/shadow.png");
    setScale(SHADOW_SCALE);
}

EffectBodyRo::EffectBodyRo(int effectId, Callback<> onLoaded) : EffectAnimationRo(effectId, std::move(onLoaded)) {
    setDir(Directions::Up);
}

void EffectBodyRo::setDir(Directions direction) {
    if (isDestroyed()) return;
    // Each change of direction starts the animation again, and it loops only if the effect's row
    // says so.
    playAnimation(direction, ConfigManager::getEffect(getRealId())->isloop == 1);
}
