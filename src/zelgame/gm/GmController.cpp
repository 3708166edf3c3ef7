#include "zelgame/gm/GmController.h"

#include "core/GameMode.h"
#include "core/net/Net.h"
#include "core/ui/UI.h"
#include "zelgame/gm/model/GmModel.h"

void GmController::openEnter() {
    game().ui().open("GmView");
}

void GmController::reqGmList() {
    sendNetMsg(CS_GM_LIST{});
}

void GmController::onSCGmList(const std::vector<GmCommandEntry>& list) {
    getModel().updateGmList(list);
    fireGlobalEvent(Event::GmCommandUpdate{});
}
