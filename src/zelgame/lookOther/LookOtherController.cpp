/*
 * Sends the requests of one lookup and passes the answers to LookOtherModel. The page and pet
 * asked for are stored under the player's id before the requests go out, and are read back once
 * the pet list arrives. That packet opens the window, so the base record, whose id is the key, has
 * to be in the model by then.
 */
#include "zelgame/lookOther/LookOtherController.h"

#include "core/GameMode.h"
#include "protocol/PlayerProtocol.h"
#include "zelgame/funcOpen/FuncOpenController.h"
#include "zelgame/funcOpen/model/constData/FuncIds.h"
#include "zelgame/lookOther/model/LookOtherDefine.h"
#include "zelgame/lookOther/view/LookOtherView.h"

void LookOtherController::backLogin() {
    getModel().clearData();
}

void LookOtherController::lookOther(const std::string& playerId, std::optional<int> lookType,
                                    std::optional<std::string> lookPetId, std::optional<LookOtherParams> params) {
    if (!FuncOpenController::get().isFuncOpen(FuncId::LookOther, true)) return;
    LookOtherModel& model = getModel();
    model.setLookType(playerId, lookType);
    model.setLookPetId(playerId, std::move(lookPetId));
    model.setLookOtherParams(params);
    for (const int kind : LookOtherDefine::RequestKinds) sendRequestOtherInfo(playerId, kind);
}

void LookOtherController::openEnter(std::optional<int> lookType, std::optional<std::string> petId) {
    game().ui().open<LookOtherView>(lookType, petId);
}

void LookOtherController::sendRequestOtherInfo(const std::string& playerId, int kind) {
    sendNetMsg(CS_REQUEST_OTHERS_INFO{.player_id = playerId, .kind = kind});
}

void LookOtherController::onSCResponseOfflineInfo(const SC_RESPONSE_OFFLINE_INFO& packet) {
    // Closed before the base record changes, so that an open window does not show the new
    // character beside the mount, wings and pets still held from the lookup before.
    game().ui().close<LookOtherView>();
    getModel().initBaseInfo(packet.info);
}

void LookOtherController::onSCPlayerRideInfo(const SC_PLAYER_RIDE_INFO& packet) {
    getModel().initRideInfo(packet.info);
}

void LookOtherController::onSCPlayerWingsInfo(const SC_PLAYER_WINGS_INFO& packet) {
    getModel().initWingsInfo(packet.info);
}

void LookOtherController::onSCPlayerPetInfo(const SC_PLAYER_PET_INFO& packet) {
    LookOtherModel& model = getModel();
    model.initPetInfo(packet.list);
    // Finds the wishes stored by lookOther; with none stored for this id, the window opens on its
    // character page.
    const std::string& playerId = model.roleBaseInfo().id;
    openEnter(model.getLookType(playerId), model.getLookPetId(playerId));
}
