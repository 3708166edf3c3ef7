/*
 * Drives the player's way into, around and out of the field. A wish to act in the field is parked
 * in the model by enterWarAndChallenge, the enter request goes out, and onMapChange runs the
 * action shortly after the arrival. The walks and NPC clicks end in the entrance openers, and the
 * boss reminder chains both: enter first, then walk. The model holds the state in between, so a
 * reconnect drops the pending action and a return to login resets the records.
 */
#include "zelgame/extraterritorialWar/ExtraterritorialWarController.h"

#include "core/GameConsts.h"
#include "core/GameMode.h"
#include "core/Timer.h"
#include "core/net/Net.h"
#include "core/ui/UI.h"
#include "core/utils/Lang.h"
#include "platform/base/Preferences.h"
#include "protocol/DupProtocol.h"
#include "protocol/ExtraterritorialWarProtocol.h"
#include "schema/region_boss.h"
#include "texts/extraterritorialWar.h"
#include "zelgame/extraterritorialWar/ExtraterritorialWarEvents.h"
#include "zelgame/extraterritorialWar/model/ExtraterritorialWarModel.h"
#include "zelgame/extraterritorialWar/model/constData/ExtraterritorialWarDefine.h"
#include "zelgame/funcOpen/FuncOpenController.h"
#include "zelgame/funcOpen/FuncOpenEvents.h"
#include "zelgame/funcOpen/model/constData/FuncIds.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/global/PlayerEvents.h"
#include "zelgame/playerPVP/PlayerPVPController.h"
#include "zelgame/scene/SceneControlEvents.h"
#include "zelgame/scene/SceneController.h"
#include "zelgame/scene/control/SceneQueries.h"
#include "zelgame/scene/model/SceneModelEvents.h"
#include "zelgame/scene/model/vo/MainPlayerVo.h"
#include "zelgame/scene/utils/MapTypeUtil.h"
#include "zelgame/tip/TipController.h"

namespace {

/// The dungeon frame's packet leaves out a list it has nothing to say about.
template <class Record>
std::optional<std::vector<Record>> given(const std::vector<Record>& list) {
    // Turns an empty list into no value, so the boss record is never handed an empty list: a
    // packet with two tickets and no limits gives a list of two and a nullopt.
    return list.empty() ? std::nullopt : std::optional(list);
}

}  // namespace

// The answer to a claim frees the next one; so do its refusal, a resume and a return to login.
ExtraterritorialWarController::ExtraterritorialWarController() {
    guardRequests(getModel().claimLatch(), {CS_FETCH_ACTIVE_AWARD::ID});
}

void ExtraterritorialWarController::addAllGlobalEventHandler() {
    addGlobalEventHandler(&ExtraterritorialWarController::onMapChange);
    addGlobalEventHandler(&ExtraterritorialWarController::onNewFuncOpen);
    // The event type is spelled out here because onSystemReset takes no parameter from which it
    // could be deduced.
    addGlobalEventHandler<Event::SystemReset>(&ExtraterritorialWarController::onSystemReset);
    addGlobalEventHandler(&ExtraterritorialWarController::onNpcClicked);
}

bool ExtraterritorialWarController::isUnlocked() {
    return FuncOpenController::get().isFuncOpen(FuncOpenDefine::FuncId::ExtraterritorialWar);
}

bool ExtraterritorialWarController::isFunctionOpen(bool tellsWhy) const {
    return FuncOpenController::get().isFuncOpen(FuncOpenDefine::FuncId::ExtraterritorialWar, tellsWhy);
}

bool ExtraterritorialWarController::checkTicketCountEnough(const BagRefreshInfo& change) {
    return getModel().dupVo().checkTicketCountEnough(change);
}

void ExtraterritorialWarController::gameStartCallback() {
    BaseController::gameStartCallback();
    // While the function is locked nothing is requested; onNewFuncOpen asks for the data once it
    // opens.
    if (isUnlocked()) requestExtraterritorialWarData();
}

void ExtraterritorialWarController::reconnect() {
    // An action left from before the break must not run on some later arrival. The trace page
    // chosen with it stays.
    getModel().setEnterWarBehaviorCallBack({});
    if (isUnlocked()) requestExtraterritorialWarData();
}

void ExtraterritorialWarController::backLogin() {
    getModel().resetData();
}

void ExtraterritorialWarController::onNewFuncOpen(const Event::NewFuncOpen& event) {
    if (event.funcId == FuncOpenDefine::FuncId::ExtraterritorialWar) requestExtraterritorialWarData();
}

void ExtraterritorialWarController::onSystemReset() {
    // The player id is part of the key, so the reset touches this player's count alone.
    game().preferences().setInt(MainPlayData::get().getPlayerId() + ExtraterritorialWarDefine::DROP_COUNT_KEY, 0);
}

void ExtraterritorialWarController::requestExtraterritorialWarData() {
    sendNetMsg(CS_REGION_PANEL{});
}

void ExtraterritorialWarController::requestEnterWar() {
    sendNetMsg(CS_ENTER_REGION{});
}

void ExtraterritorialWarController::requesetQuitWar() {
    sendNetMsg(CS_EXIT_REGION{});
}

void ExtraterritorialWarController::requesetDropAward() {
    sendNetMsg(CS_DAILY_DROPS{});
}

void ExtraterritorialWarController::requestReceiveActiveAward(int boxIndex) {
    // The latch is taken before the send, so a second tap before the answer ends here and sends
    // nothing.
    if (!getModel().claimLatch().take()) return;
    sendNetMsg(CS_FETCH_ACTIVE_AWARD{boxIndex});
}

void ExtraterritorialWarController::enterWarAndChallenge(Callback<> action, std::optional<int> showType) {
    // Inside the field no map change will follow, so a parked action would never be picked up. The
    // showType is not stored on this path.
    if (MapTypeUtil::isInExtraterritorialWar()) {
        if (action) action();
        return;
    }
    // Both are stored before the request, since the arrival reads them. A second call before the
    // arrival replaces the first action, even with an empty one.
    getModel().setEnterWarBehaviorType(showType);
    getModel().setEnterWarBehaviorCallBack(std::move(action));
    requestEnterWar();
}

void ExtraterritorialWarController::onMapChange(const Event::MapChange& event) {
    ExtraterritorialWarModel& model = getModel();
    if (MapTypeUtil::checkEnterExtraterritorialWar(event.oldMapType, event.mapType)) {
        PlayerPVPController::get().reqPlayerChangePkmode(GameConsts::PK_MODE_FORECE);
        // The action is taken when the delay ends, not when it starts, so one cleared by a
        // reconnect in the meantime does not run. Taking it also empties the slot, which keeps a
        // later arrival from running it again.
        game().timer().delayCallback(ACTION_DELAY, {*this, [](double) {
                                                        if (auto action = getModel().takeEnterWarBehaviorCallBack())
                                                            action();
                                                    }});
    } else if (MapTypeUtil::checkQuitExtraterritorialWar(event.oldMapType, event.mapType)) {
        if (const auto player = SceneQueries::getMainPlayerVo()) player->setConvoyPetLv(0);
    }
    // Runs on every map change, whichever branch was taken above. In the field the scene is given
    // the stored fire area again; anywhere else the area is forgotten and its removal event fires,
    // even if there was none.
    if (MapTypeUtil::isInExtraterritorialWar()) return model.checkPoisonCircleState();
    model.removePoisonCircleData();
}

void ExtraterritorialWarController::onSCDupMultiRegionPanel(const SC_DUP_MULTI_REGION_PANEL& packet) {
    getModel().bossVo().updateTicketBoughtData(given(packet.ticket_list), given(packet.limit_list),
                                               given(packet.entered_list));
}

void ExtraterritorialWarController::onNpcClicked(const Event::NPCClicked& event) {
    const ExtraterritorialWarModel& model = getModel();
    // A dungeon's NPC opens its entrance even when it also stands for the boss.
    if (const auto dup = model.getDupVo().checkIsDupNpc(event.npcId); dup.isDupNpc)
        return openExtraterritorialDupEntranceView(dup.dupId);
    if (model.getBossVo().checkIsBossNpc(event.npcId)) openExtraterritorialBossEntranceView();
}

void ExtraterritorialWarController::mainPlayerMoveToBossNpc(Callback<> onArrive) {
    // Without an NPC for the boss there is no walk, and onArrive is never called.
    const auto npc = getModel().getBossVo().getBossNpcData();
    if (!npc) return;
    const engine::Vec2 point{static_cast<float>(npc->x), static_cast<float>(npc->y)};
    SceneController::get().mainPlayerMoveTo(npc->mapId, point,
                                            {.onArrival = {*this,
                                                           [this, onArrive = std::move(onArrive)] {
                                                               // The entrance is opened before the caller's action,
                                                               // so that action runs after the window was asked
                                                               // for.
                                                               openExtraterritorialBossEntranceView();
                                                               if (onArrive) onArrive();
                                                           }},
                                             .autoFind = true});
}

// Unlike the walk to the boss, the caller supplies the place, and dupId is not checked before
// setting off. For a dungeon without a configured entrance the opener only logs a warning on
// arrival, and onArrive still runs.
void ExtraterritorialWarController::mainPlayerMoveToDupNpc(int dupId, int mapId, int x, int y, Callback<> onArrive,
                                                           double stopRadius, bool autoFind) {
    const engine::Vec2 point{static_cast<float>(x), static_cast<float>(y)};
    SceneController::get().mainPlayerMoveTo(mapId, point,
                                            {.onArrival = {*this,
                                                           [this, dupId, onArrive = std::move(onArrive)] {
                                                               openExtraterritorialDupEntranceView(dupId);
                                                               if (onArrive) onArrive();
                                                           }},
                                             .radius = stopRadius,
                                             .autoFind = autoFind});
}

void ExtraterritorialWarController::remindBossRefresh() {
    // A player below the lowest boss level is not asked: with a minimum of 80, level 79 stops here
    // and level 80 goes on.
    if (MainPlayData::get().getLevel() < getModel().getBossVo().getMinBossOpenLevel()) return;
    if (!game().preferences().getBool(ExtraterritorialWarDefine::BOSS_REFRESH_KEY)) return;
    // Already in the field, the walk starts at once; from elsewhere it waits in the model until
    // the arrival and its delay of 0.5.
    const auto go = [this] {
        game().ui().closeAllTopUIWithoutAllwayAlivie();
        enterWarAndChallenge({*this, [this] { mainPlayerMoveToBossNpc(); }});
    };
    // This is the cancel button's action, so declining turns off later reminders too. The
    // preference is written before the event fires, so a listener that reads it finds the new
    // value.
    const auto stop = [] {
        game().preferences().setBool(ExtraterritorialWarDefine::BOSS_REFRESH_KEY, false);
        fireGlobalEvent(Event::UpdateBossRefreshRemind{});
    };
    TipController::get().showConfirm(lang(text::BossRefreshRemindTitle), lang(text::BossRefreshRemindText), {*this, go},
                                     {*this, stop},
                                     {.sureText = lang(text::GoNow), .cancelText = lang(text::StopReminding)});
}
