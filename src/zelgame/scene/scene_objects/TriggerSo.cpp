/*
 * Arms itself when the area watcher reports the main player and fires from update, once the player
 * is really within the radius and canTrigger agrees. The flag _playerEnter carries the visit from
 * the watcher to update. The watcher lives from init to onDestroy.
 */
#include "zelgame/scene/scene_objects/TriggerSo.h"

#include "core/managers/AoiManager.h"
#include "zelgame/scene/SceneController.h"
#include "zelgame/scene/scene_objects/FigureUtil.h"
#include "zelgame/scene/scene_objects/Lookout.h"
#include "zelgame/scene/scene_objects/MainPlayerSo.h"

TriggerSo::TriggerSo(Shared<ObjectVo> vo, double radius)
    : BaseSo(std::move(vo)), _radius(radius * BattleConsts::GRID_LENGTH) {}

void TriggerSo::init() {
    BaseSo::init();
    const engine::Vec2 center = getPosition();
    // The center is read once, at init. If noticesPlayer refuses, the flag stays false until the
    // player has left and come back.
    _watcherId = AoiManager::get().addWatcher(center.x, center.y, _radius, _radius, toMask(ObjectType::MainPlayer),
                                              {this, [this] { _playerEnter = noticesPlayer(); }},
                                              {this, [this] { _playerEnter = false; }});
}

void TriggerSo::onDestroy() {
    // The id is zeroed as it is handed over, so it cannot be used again.
    AoiManager::get().removeWatcher(std::exchange(_watcherId, 0));
    BaseSo::onDestroy();
}

void TriggerSo::update(double) {
    if (!_playerEnter || !isMainPlayerWithin(*this, _radius)) return;
    MainPlayerSo& player = *SceneController::getMainPlayerSo();
    if (!canTrigger(player)) return;
    // Cleared only now: while canTrigger refuses, the visit stays open and is asked about again at
    // the next update.
    _playerEnter = false;
    player.forceSyncMoveStep();
    trigger(player);
}

void TriggerSo::createEffectBody(int effectId) {
    FigureUtil::showPart<Parts::EffectBody>(*getRo(), effectId, {});
    // Nearly every map has them.
    getRo()->setReservedForRemove(true);
}
