// The buying tab's and the login gift's packets and requests.
#include "protocol/MergeActivityProtocol.h"
#include "zelgame/mergeactivity/MergeActivityController.h"
#include "zelgame/mergeactivity/model/MergeActivityModel.h"

void MergeActivityController::csMergeBuyingBuy(int type, int id) {
    // When the request is not taken, nothing is sent. The id comes before the type here and in
    // onSCMergeBuyingBuy, and the two calls must keep the same order to speak of the same request.
    if (!takeRequest(CS_MERGE_BUYING_BUY::ID, id, type)) return;
    sendNetMsg(CS_MERGE_BUYING_BUY{.type = type, .id = id});
}

void MergeActivityController::onSCMergeBuyingPanel(const SC_MERGE_BUYING_PANEL& packet) {
    getModel().initMergeBuyingInfo(packet.end_time, packet.personal_infos, packet.server_infos);
}

void MergeActivityController::onSCMergeBuyingItemChange(const SC_MERGE_BUYING_ITEM_CHANGE& packet) {
    getModel().updateMergeBuyingItemInfo(packet.infos);
}

void MergeActivityController::onSCMergeBuyingBuy(const SC_MERGE_BUYING_BUY& packet) {
    // The request is answered before the model reports the purchase, so a listener can already ask
    // for the same item again.
    answered(CS_MERGE_BUYING_BUY::ID, packet.id, packet.type);
    getModel().afterMergeBuyingBuySuccess(packet.type, packet.id);
}

void MergeActivityController::csMergeLoginGetAward() {
    // There is a single login gift, so the packet's ID alone names the request.
    if (!takeRequest(CS_MERGE_LOGIN_AWARD::ID)) return;
    sendNetMsg(CS_MERGE_LOGIN_AWARD{});
}

void MergeActivityController::onSCMergeLoginPanel(const SC_MERGE_LOGIN_PANEL& packet) {
    // The packet's is_got goes in as a plain number; the model takes 1 as claimed.
    getModel().initMergeLoginInfo(packet.end_time, packet.is_got, packet.awards);
}

void MergeActivityController::onSCMergeLoginAward(const SC_MERGE_LOGIN_AWARD& /*packet*/) {
    answered(CS_MERGE_LOGIN_AWARD::ID);
    getModel().afterMergeLoginGetAward();
}
