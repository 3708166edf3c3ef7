/*
 * Runs an item on the ground from its landing to its removal. startAnimation() tosses it or shows
 * it lying, and may set a timer for automatic pick-up; update() meanwhile tests whether the main
 * player walks over it. Both ways only send a request. startFlyToOwnerAnimation() then switches
 * update() to flight, which ends with the scene view being asked to remove the drop.
 */
#include "zelgame/scene/scene_objects/DropSo.h"

#include "core/Audio.h"
#include "core/GameMode.h"
#include "core/managers/TimerManager.h"
#include "core/utils/Lang.h"
#include "platform/engine/action/Action.h"
#include "schema/item_data.h"
#include "texts/common.h"
#include "zelgame/bag/model/constData/BagDefine.h"
#include "zelgame/global/GameData.h"
#include "zelgame/scene/SceneController.h"
#include "zelgame/scene/model/SceneModel.h"
#include "zelgame/scene/model/vo/DropVo.h"
#include "zelgame/scene/scene_objects/FigureUtil.h"
#include "zelgame/scene/scene_objects/MainPlayerSo.h"
#include "zelgame/scene/utils/MapTypeUtil.h"
#include "zelgame/scene/utils/SkillEffectUtil.h"
#include "zelgame/scene/view/SceneView.h"
#include "zelgame/tip/TipController.h"

namespace {

constexpr float DROP_PICTURE_SCALE = 0.5F;
constexpr double TOSS_TIME = 0.5;
constexpr float TOSS_HEIGHT = 300;
constexpr float TOSS_DEGREES = 1440;
constexpr double DROP_FLY_SPEED = 1000;

constexpr double AUTO_PICKUP_DELAY = 1.6;
/// Where the owner's name is shown, others get time to read it.
constexpr double NAMED_AUTO_PICKUP_DELAY = 3.7;
constexpr double WALK_OVER_REACH = 80;
constexpr double FREE_TEST_INTERVAL = 0.3;
constexpr double LOCKED_TEST_INTERVAL = 2;
constexpr int LOCKED_MESSAGE_GAP = 20;
constexpr double LOOT_SOUND_GAP = 1.5;

// lastPlayed names a field of GameData, so the time of the last sound is shared by all drops, but
// kept apart for dropping and picking up.
struct LootSound {
    const char* ofEquipment;
    const char* ofOthers;
    double GameData::* lastPlayed;
};
constexpr LootSound DROP_SOUND{"ui_drop_zb", "ui_drop_all", &GameData::preDropSoundTime};
constexpr LootSound PICK_SOUND{"ui_pickup_zb", "ui_pickup_all", &GameData::prePickSoundTime};

/// Equipment is always heard; a burst of other loot sounds once.
void playLootSound(const LootSound& sound, int itemTid) {
    const auto item = ConfigManager::getItemData(itemTid);
    if (item && (item->type == BagDefine::ItemType::PetEquip || item->type == BagDefine::ItemType::PlayerEquip)) {
        Audio::get().playEffect(sound.ofEquipment);
        return;
    }
    // Equipment has returned by now, so it neither waits for the gap nor restarts it. For other
    // loot, after a sound at 10 one at 11 is silent and one at 12 is heard.
    double& lastPlayed = GameData::get().*sound.lastPlayed;
    const auto now = static_cast<double>(GameData::getDeviceTime());
    if (now - lastPlayed <= LOOT_SOUND_GAP) return;
    lastPlayed = now;
    Audio::get().playEffect(sound.ofOthers);
}

}  // namespace

DropSo::DropSo(Shared<DropVo> vo) : BaseSo(std::move(vo)) {}

Ptr<DropVo> DropSo::getVo() const {
    return voAs<DropVo>();
}

void DropSo::onDestroy() {
    // The value object is ended along with the drop, while the render object still exists.
    getVo()->destroy();
    BaseSo::onDestroy();
}

void DropSo::createRenderObject(const SceneLayers& layers) {
    BaseSo::createRenderObject(layers);
    _itemPic = SpriteRo::new_TextureName("icons/drop/" + std::to_string(getVo()->getDropType()) + ".png");
    _itemPic->setScale(DROP_PICTURE_SCALE);
    _itemPic->setParent(getRo()->getNode());
    FigureUtil::createNameBoard(*this, BattleConsts::OBJ_TYPE_DROP, getVo()->getName());
    updateOwnerLine();
}

void DropSo::destroyRenderObject() {
    // Both parts hang on the render object's node, so they are released before the base destroys
    // it.
    _itemPic = nullptr;
    _buttomEff = nullptr;
    BaseSo::destroyRenderObject();
}

void DropSo::updateOwnerLine() {
    const auto title = FigureUtil::titleOf(*this);
    if (!title) return;
    // Remembered so that update() can notice a change in the value object and rebuild the line
    // only then.
    _showMasterName = getVo()->getIsShowMasterName();
    if (_showMasterName) {
        title->updateMasterName(getVo()->getOwnerName(), true);
    } else {
        title->removeMasterName();
    }
}

void DropSo::showTitle(bool visible) {
    if (const auto title = FigureUtil::titleOf(*this)) title->setVisible(visible);
}

void DropSo::startAnimation() {
    if (SceneController::getModel().getDropNeedAnimation(getId())) {
        startDropToGroundAnimation();
    } else {
        addButtomEffect();
    }
    // Drops without automatic pick-up leave here, with neither the timer nor the drop sound.
    if (!getVo()->isAutoPickup()) return;
    const double delay = getVo()->getIsShowMasterName() ? NAMED_AUTO_PICKUP_DELAY : AUTO_PICKUP_DELAY;
    game().timerManager().delayToTime({this, &DropSo::autoPickUp}, delay);
    playLootSound(DROP_SOUND, getVo()->getTid());
}

void DropSo::startDropToGroundAnimation() {
    using namespace engine::action;
    showTitle(false);
    const auto land = [this] {
        // The flight may begin during the half second of the toss. Landing must then not bring
        // back the effect and title that the flight has removed.
        if (_isFlying) return;
        addButtomEffect();
        showTitle(true);
    };
    // The jump ends at the parent node's origin, where the picture belongs, and 1440 degrees are
    // four full turns, so it also lands upright.
    const engine::Action toss = spawn({jumpTo(TOSS_TIME, {}, TOSS_HEIGHT), rotateBy(TOSS_TIME, TOSS_DEGREES)});
    _itemPic->getNode()->runAction(sequence({toss.eased(engine::easing::sineOut), call({this, land})}));
}

void DropSo::addButtomEffect() {
    if (getVo()->getDropEffect() == 0) return;
    _buttomEff = makeRo<EffectAnimationRo>(getVo()->getDropEffect());
    if (!_buttomEff) return;
    _buttomEff->setParent(getRo()->getNode(), -1);
    _buttomEff->setPosition(0, BattleConsts::DROP_GOLD_OFFSET_Y);
    _buttomEff->playAnimation(Directions::Up, true);
}

void DropSo::autoPickUp() {
    const auto player = SceneController::getMainPlayerSo();
    // The timer fires seconds after it was set, so everything is tested again: the drop may be out
    // of view or already flying, and the player may be gone.
    if (!getRo() || _isFlying || !player || player->hasDestroy()) return;
    // A dead player picks nothing up, except where isInDefendGoddess() holds.
    if (player->isDiedState() && !MapTypeUtil::isInDefendGoddess()) return;
    playLootSound(PICK_SOUND, getVo()->getTid());
    SceneController::sendMapPickup({getId()});
}

void DropSo::startFlyToOwnerAnimation(int aoiId, Ptr<ActorSo> owner) {
    // Kept for removeDrop(), which passes this id to the scene view. The owner is held weakly, so
    // fly() notices when he is gone.
    _aoiId = aoiId;
    _owner = owner;
    _buttomEff = nullptr;
    _isFlying = true;
    showTitle(false);
}

void DropSo::update(double dt) {
    BaseSo::update(dt);
    // Flight replaces the tests below, so a drop on its way to its owner sends no more pick-up
    // requests.
    if (_isFlying) return fly(dt);
    if (getVo()->getIsShowMasterName() != _showMasterName) updateOwnerLine();
    if (!getVo()->isOnlySelf()) testWalkOver(dt);
}

void DropSo::fly(double dt) {
    if (!_owner) return removeDrop();
    const engine::Vec2 target = _owner->getPosition() + engine::Vec2(0, _owner->getBodyOffset().y);
    const engine::Vec2 way = target - getPosition();
    const auto stride = static_cast<float>(DROP_FLY_SPEED * dt);
    // At 1000 units a second, a frame of 0.016 seconds covers 16 units; with 16 or fewer left the
    // drop has arrived and cannot overshoot. This also catches a distance of zero before
    // normalized() is reached.
    if (stride >= way.length()) return removeDrop();
    if (getRo()) SkillEffectUtil::point2PointEffect(*getRo()->getNode(), getPosition(), target);
    // Only the value object moves here. BaseSo::update() has already run in this frame, so the
    // node follows in the next one.
    getVo()->setPosition(getPosition() + way.normalized() * stride);
}

void DropSo::removeDrop() {
    _isFlying = false;
    SceneView::instance()->removeSceneDrop(_aoiId);
}

void DropSo::testWalkOver(double dt) {
    const bool isFree = getVo()->isNotLockTime();
    // The interval follows the current lock state: every 0.3 seconds when free, every 2 while
    // locked.
    if (!_lookout.isDue(dt, isFree ? FREE_TEST_INTERVAL : LOCKED_TEST_INTERVAL)) return;
    if (!isMainPlayerWithin(*this, WALK_OVER_REACH)) return;
    if (isFree) return SceneController::sendMapPickup({getId()});

    const std::int64_t now = GameData::getDeviceTime();
    // The gap is counted for each drop on its own. After a message at 100, a player who stays near
    // sees the next at 121 or later, not at 120.
    if (now - _preTipTime <= LOCKED_MESSAGE_GAP) return;
    _preTipTime = now;
    TipController::get().showMsgOnNode(lang(text::DropLockedFor, getVo()->getRemainderLockTime()));
}
