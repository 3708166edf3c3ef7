/*
 * Brings the player to the escort's start NPC and opens the entry window there. The way depends on
 * the current scene: a flight asked of the server, a walk from the first point's map, or the
 * scene's own go-to on the start map. After a marked flight the next map change schedules a click,
 * and a walk clicks on arrival. Both clicks are NPCClicked events, so they pass the same checks in
 * onNpcClick as any other click on an NPC.
 */
#include "zelgame/convoy/topics/ConvoyTrip.h"

#include "core/GameMode.h"
#include "core/managers/ConfigManager.h"
#include "core/utils/Lang.h"
#include "schema/convoy_pos_config.h"
#include "schema/scene.h"
#include "texts/convoy.h"
#include "zelgame/convoy/ConvoyController.h"
#include "zelgame/convoy/model/ConvoyModel.h"
#include "zelgame/convoy/model/ConvoyPlaces.h"
#include "zelgame/convoy/model/constData/ConvoyConst.h"
#include "zelgame/scene/SceneControlEvents.h"
#include "zelgame/scene/SceneController.h"
#include "zelgame/scene/model/SceneModel.h"
#include "zelgame/scene/model/SceneModelEvents.h"
#include "zelgame/scene/utils/MapTypeUtil.h"
#include "zelgame/team/TeamController.h"
#include "zelgame/tip/TipController.h"

namespace {

constexpr double CLICK_DELAY_SECONDS = 1;

int currentScene() {
    return SceneController::getModel().getCurSceneId();
}

// Fires the event instead of opening the window directly, which leaves the decision whether it may
// open to onNpcClick.
void clickBeginNpc(bool isGuide) {
    fireGlobalEvent(Event::NPCClicked{.npcId = ConvoyConst::NpcID::Begin, .isGuide = isGuide});
}

}  // namespace

void ConvoyTrip::addAllGlobalEventHandler() {
    addGlobalEventHandler<Event::MapChangeEnd>(&ConvoyTrip::onMapChange);
    addGlobalEventHandler(&ConvoyTrip::onNpcClick);
}

void ConvoyTrip::backLogin() {
    _callBack = false;
    _guide = false;
    // The id goes back to 0, which stands for no pending click, while the timer is stopped.
    // Otherwise a click could fire after the logout.
    game().timer().stopDelayCallback(std::exchange(_clickTimer, 0));
}

void ConvoyTrip::goToBeginNpc(std::function<void()> callback) {
    TeamController::get().checkChangeMapAsk({this, [this, callback = std::move(callback)] { travel(callback); }});
}

// Runs once the team's question lets the trip go on. The callback is called only if the trip gets
// past the two early returns: during an escort or without a places row it is dropped.
void ConvoyTrip::travel(const std::function<void()>& callback) {
    if (ConvoyController::get().isInConvoying())
        return TipController::get().showMsgOnNode(lang(text::AlreadyEscorting));
    const auto row = ConvoyPlaces::row();
    if (!row) return;
    const int scene = currentScene();
    const bool atStart = scene == row->start_map_id;
    const bool onFirstPointMap = scene == row->first_award_map_id;
    using namespace MapTypeUtil;
    // The four cases are separate tests, not a chain. From an ordinary map the server is asked for
    // a flight and the arrival is marked for a click; the first point's map is left out because it
    // is walked below.
    if (!atStart && !onFirstPointMap && !isInDup() && !isInBoss()) {
        ConvoyController::get().sendFlyToStartNpc();
        _callBack = true;
    }
    if (!atStart && onFirstPointMap) walkToNpc(false);
    // On a boss map the flight is requested without marking the arrival, so no click follows it
    // from here.
    if (!atStart && isInBoss()) ConvoyController::get().sendFlyToStartNpc();
    if (atStart) SceneController::get().playerGotoNpc(row->start_map_id, ConvoyConst::NpcID::Begin, {.fly = true});
    if (callback) callback();
}

// The guided trip does not ask the team's question and takes no callback. It hands isGuide on to
// the click, which passes it to the entry window.
void ConvoyTrip::goToBeginNpcGuided() {
    if (ConvoyController::get().isInConvoying())
        return TipController::get().showMsgOnNode(lang(text::AlreadyEscorting));
    const auto row = ConvoyPlaces::row();
    if (!row) return;
    const int scene = currentScene();
    const bool atStart = scene == row->start_map_id;
    using namespace MapTypeUtil;
    if (!atStart && !isInDup() && !isInBoss()) {
        ConvoyController::get().sendFlyToStartNpc();
        _callBack = true;
        _guide = true;
    }
    if (!atStart && scene == row->first_award_map_id) {
        walkToNpc(true);
        _callBack = false;
    }
    if (!atStart && isInBoss()) ConvoyController::get().sendFlyToStartNpc();
    if (atStart) {
        SceneController::get().playerGotoNpc(row->start_map_id, ConvoyConst::NpcID::Begin,
                                             {.fly = true, .isGuide = true});
    }
}

void ConvoyTrip::walkToNpc(bool isGuide) {
    const auto row = ConvoyPlaces::row();
    // Without a places row or an NPC entry on the start map there is no target, and the player
    // stays where he is.
    const auto npc = row ? SceneModel::getNpcConfig(row->start_map_id, ConvoyConst::NpcID::Begin) : nullptr;
    if (!npc) return;
    const engine::Vec2 point{static_cast<float>(npc->pos_x), static_cast<float>(npc->pos_y)};
    SceneController::get().mainPlayerMoveTo(row->start_map_id, point,
                                            {.onArrival = {this, [isGuide] { clickBeginNpc(isGuide); }}});
}

void ConvoyTrip::onMapChange() {
    // Map changes that no flight request has marked pass without effect.
    if (!_callBack) return;
    // Both flags are used up before the delay starts, so a second map change within that second
    // does not schedule another click.
    const bool isGuide = std::exchange(_guide, false);
    _callBack = false;
    _clickTimer = game().timer().delayCallback(CLICK_DELAY_SECONDS, {this, [this, isGuide] {
                                                                         // The timer has run out by now; clearing its id
                                                                         // keeps backLogin from stopping a finished one.
                                                                         _clickTimer = 0;
                                                                         clickBeginNpc(isGuide);
                                                                     }});
}

void ConvoyTrip::onNpcClick(const Event::NPCClicked& event) {
    if (!MapTypeUtil::isInNormalMap()) return;
    // Comes before the check of the id, so during an escort a click on any NPC on a normal map
    // gets the refusal, not just one on the start NPC.
    if (ConvoyController::get().isInConvoying()) {
        return TipController::get().showMsgOnNode(lang(text::EscortingNpcRefuses));
    }
    if (event.npcId == ConvoyConst::NpcID::Begin) ConvoyController::get().openEnter(event.isGuide);
}
