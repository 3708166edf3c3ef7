/*
 * Follows the player on and off the boss family's floors. The start of a map change handles what
 * surrounds the visit: the entry callback, the activity buttons, the fight mode and the trace
 * window. The end of the change rebuilds the list of monsters in view and starts the one-second
 * check, while the scene listeners keep that list current. The check reads the list to warn of
 * attacks that earn nothing.
 */
#include "zelgame/bossFamily/topics/BossFamilyMapWatch.h"

#include "core/GameConsts.h"
#include "core/GameMode.h"
#include "core/managers/ConfigManager.h"
#include "core/ui/UI.h"
#include "core/utils/Lang.h"
#include "params/bossFamily.h"
#include "schema/monster.h"
#include "texts/bossFamily.h"
#include "texts/common.h"
#include "zelgame/bossFamily/BossFamilyController.h"
#include "zelgame/bossFamily/BossFamilyEvents.h"
#include "zelgame/bossFamily/model/BossFamilyModel.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/hud/HudEvents.h"
#include "zelgame/playerPVP/PlayerPVPController.h"
#include "zelgame/playhall/PlayHallEvents.h"
#include "zelgame/scene/model/SceneModel.h"
#include "zelgame/scene/model/SceneModelEvents.h"
#include "zelgame/scene/model/SceneTables.h"
#include "zelgame/scene/model/consts/MapConsts.h"
#include "zelgame/scene/model/vo/MonsterVo.h"
#include "zelgame/scene/utils/MainPlayerStateUtil.h"
#include "zelgame/scene/utils/MapTypeUtil.h"
#include "zelgame/tip/TipController.h"

namespace {

constexpr double CHECK_SECONDS = 1;
constexpr double FIGHT_MODE_MESSAGE_DELAY = 1;
constexpr std::string_view TRACE_VIEW = "BossFamilyTraceView";

int templateOf(const MonsterVo& monster) {
    // The real template wins when it is set. Adding and removing both go through here, so a
    // monster leaves the list under the id it entered with.
    return monster.getRealTid() != 0 ? monster.getRealTid() : monster.getConfigID();
}

bool isFloor(int mapType) {
    return mapType == MapConsts::MAP_TYPE_BOSS_FAMILY;
}

}  // namespace

void BossFamilyMapWatch::addAllGlobalEventHandler() {
    addGlobalEventHandler(&BossFamilyMapWatch::onMapChange);
    addGlobalEventHandler<Event::MapChangeEnd>(&BossFamilyMapWatch::onMapChangeEnd);
    addGlobalEventHandler<Event::UpdateActivityNotice>([] { fireGlobalEvent(Event::DestinyBossFamilyIconRed{}); });
    addGlobalEventHandler<Event::UpdateBossFamilyTimes>([this] {
        // Each stamina update judges the warning anew: it still holds at 0 and no longer does from
        // 1 up.
        _toldNoStamina.keepOnlyIf(getModel().getTimes() > 0 ? std::string() : lang(text::NoStaminaWarning));
    });
}

void BossFamilyMapWatch::gameStartCallback() {
    watchMonsters();
}

void BossFamilyMapWatch::watchMonsters() {
    // The flag is never reset, so a further game start doesn't register the same listeners twice.
    if (std::exchange(_watchesMonsters, true)) return;
    SceneModel& scene = SceneModel::get();
    scene.addEventListener<SceneEvent::AddMonster>(this, [](const SceneEvent::AddMonster& event) {
        if (MapTypeUtil::isInBossFamily()) getModel().addInBossRangeData(templateOf(*event.vo));
    });
    scene.addEventListener<SceneEvent::RemoveMonster>(this, [](const SceneEvent::RemoveMonster& event) {
        if (MapTypeUtil::isInBossFamily()) getModel().removeInBossRangeData(templateOf(*event.vo));
    });
}

void BossFamilyMapWatch::backLogin() {
    stopCheck();
    game().timer().stopDelayCallback(std::exchange(_delayIndex, 0));
}

void BossFamilyMapWatch::onMapChange(const Event::MapChange& change) {
    if (isFloor(change.mapType)) {
        if (const auto onArrival = BossFamilyController::get().takeEnterCallBack()) onArrival();
        fireGlobalEvent(Event::RefreshTopRightActivityBtnShow{false});
        // A player already in the force mode needs neither the request nor the message.
        if (MainPlayData::get().pkMode == GameConsts::PK_MODE_FORECE) return;
        PlayerPVPController::get().reqPlayerChangePkmode(GameConsts::PK_MODE_FORECE);
        // A second arrival within the delay replaces the pending message instead of adding
        // another.
        game().timer().stopDelayCallback(_delayIndex);
        _delayIndex = game().timer().delayCallback(
            FIGHT_MODE_MESSAGE_DELAY, {this, [this] {
                                           // Forgets the spent callback, so a later stop doesn't
                                           // act on its id.
                                           _delayIndex = 0;
                                           TipController::get().showMsgOnNode(lang(text::SwitchedToForceMode));
                                       }});
        return;
    }
    if (game().ui().isOpened(TRACE_VIEW)) game().ui().close(TRACE_VIEW);
    // Only leaving a floor brings the buttons back; a move from floor to floor takes the branch
    // above and keeps them hidden.
    if (isFloor(change.oldMapType)) fireGlobalEvent(Event::RefreshTopRightActivityBtnShow{true});
}

void BossFamilyMapWatch::onMapChangeEnd() {
    // The old timer goes first in every case, so a change between floors never leaves two running,
    // and a map that is no floor has none.
    stopCheck();
    BossFamilyModel& model = getModel();
    model.removeAllBossRangeData();
    if (!MapTypeUtil::isInBossFamily()) return;
    // The entry reports itself to the server before it announces the change, so the floor's first monsters may be
    // in view already.
    for (const auto& [id, monster] : SceneModel::get().getAllMonsters()) model.addInBossRangeData(templateOf(*monster));
    _localTimer = game().timer().setTimer(CHECK_SECONDS, {this, &BossFamilyMapWatch::checkPerSecond});
}

void BossFamilyMapWatch::stopCheck() {
    game().timer().killTimer(std::exchange(_localTimer, 0));
}

void BossFamilyMapWatch::checkPerSecond() {
    // Standing on a floor without attacking raises no warning.
    if (!MainPlayerStateUtil::getPlayerIsAttack()) return;
    const BossFamilyModel& model = getModel();
    // Without stamina the level doesn't matter, so only this warning is given.
    if (model.getTimes() <= 0) return _toldNoStamina.tell(lang(text::NoStaminaWarning));
    const int gap = ConfigManager::getSystemParam(param::BossLootLevelGap);
    const int level = MainPlayData::get().level;
    for (const int tid : model.getInBossRangeData()) {
        const auto monster = ConfigManager::findMonster(tid);
        // Were the gap 50, a level 200 player would be warned at a level 150 monster but not at a
        // level 151 one. Super bosses are exempt whatever their level.
        if (!monster || model.isSuperBoss(tid) || level - monster->level < gap) continue;
        // Returns at the first match, so a tick shows one message however many weak monsters are
        // in view.
        return TipController::get().showMsgOnNode(lang(text::BossTooWeakWarning));
    }
}
