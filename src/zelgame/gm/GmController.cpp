/*
 * Requests the GM commands whenever a game scene is entered, and puts each reply into the model
 * before firing the event that sends listeners to read it.
 */
#include "zelgame/gm/GmController.h"

#include "core/GameMode.h"
#include "core/net/Net.h"
#include "core/ui/UI.h"
#include "zelgame/gm/model/GmModel.h"
#include "zelgame/gm/view/GmView.h"
#include "zelgame/scene/SceneControlEvents.h"

void GmController::addAllGlobalEventHandler() {
    addGlobalEventHandler<Event::EnterGameScene>(&GmController::onEnterSceneEnd);
}

void GmController::openEnter() {
    game().ui().open<GmView>();
}

void GmController::backLogin() {
    // Emptied without an event, so listeners are not told.
    getModel().updateGmList({});
    getModel().lastAnswer.clear();
}

void GmController::reqGmList() {
    sendNetMsg(CS_GM_LIST{});
}

void GmController::onSCGmList(const std::vector<GmCommandEntry>& list) {
    getModel().updateGmList(list);
    fireGlobalEvent(Event::GmCommandUpdate{});
}

void GmController::onGmAnswer(const std::string& reply) {
    getModel().lastAnswer = reply;
    fireGlobalEvent(Event::GmCommandAnswered{});
}
