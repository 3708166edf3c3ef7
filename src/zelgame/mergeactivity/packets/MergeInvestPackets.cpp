// The invest plan's, the territory ranking's and the pet exchange's packets and requests.
#include "core/GameMode.h"
#include "core/ui/UI.h"
#include "core/utils/Lang.h"
#include "protocol/MergeActivityProtocol.h"
#include "texts/common.h"
#include "zelgame/mergeactivity/MergeActivityController.h"
#include "zelgame/mergeactivity/model/MergeActivityModel.h"
#include "zelgame/mergeactivity/view/MergeGirlExchangeView.h"
#include "zelgame/tip/TipController.h"

void MergeActivityController::csMergeInvestBuy() {
    // The plan is bought once as a whole, so the request needs no key beyond its ID.
    if (!takeRequest(CS_MERGE_INVEST_BUY::ID)) return;
    sendNetMsg(CS_MERGE_INVEST_BUY{});
}

void MergeActivityController::csMergeInvestAward(int day, int type) {
    // The day and the type together name the claim, so a day's normal award and its VIP award can
    // be asked for independently. onSCMergeInvestAward answers with the same pair in the same
    // order.
    if (!takeRequest(CS_MERGE_INVEST_AWARD::ID, day, type)) return;
    sendNetMsg(CS_MERGE_INVEST_AWARD{.day = day, .type = type});
}

void MergeActivityController::onSCMergeInvestData(const SC_MERGE_INVEST_DATA& packet) {
    getModel().initMergeInvestData(packet);
}

void MergeActivityController::onSCMergeInvestBuy(const SC_MERGE_INVEST_BUY& /*packet*/) {
    // The purchase packet's content is not read: its arrival means success, and the model works
    // out the day states from the awards it already holds.
    answered(CS_MERGE_INVEST_BUY::ID);
    getModel().afterMergeInvestBuySuccess();
}

void MergeActivityController::onSCMergeInvestAward(const SC_MERGE_INVEST_AWARD& packet) {
    answered(CS_MERGE_INVEST_AWARD::ID, packet.day, packet.type);
    // Day and type come from the answer and not from what was last pressed, so the model marks the
    // award that the server names.
    getModel().afterGotMergeInvestAward(packet.day, packet.type);
}

void MergeActivityController::csGetMergeTerritoryAward() {
    if (!takeRequest(CS_MERGE_TERRITORY_AWARD::ID)) return;
    sendNetMsg(CS_MERGE_TERRITORY_AWARD{});
}

void MergeActivityController::onSCMergeTerritoryPanel(const SC_MERGE_TERRITORY_PANEL& packet) {
    getModel().initMergeTerritoryData(packet);
}

void MergeActivityController::onSCMergeTerritoryAward(const SC_MERGE_TERRITORY_AWARD& /*packet*/) {
    // The answer carries nothing that is read here; the model marks its one join award as claimed.
    answered(CS_MERGE_TERRITORY_AWARD::ID);
    getModel().afterMergeTerritoryGotAward();
}

void MergeActivityController::openMergeGirlExchange() {
    // The check is made on opening, so outside its round the player gets a message and no window.
    if (!getModel().isOpenOnMergeGirlExchange()) {
        return TipController::get().showMsgOnNode(lang(text::ActivityNotThisRound));
    }
    game().ui().open<MergeGirlExchangeView>();
}

void MergeActivityController::csMergeExchangeGirl(int index) {
    // The index names the exchange in the request, in the answer and in the model's update, so it
    // must mean the same entry in all three.
    if (!takeRequest(CS_MERGE_EXCHANGE_PET::ID, index)) return;
    sendNetMsg(CS_MERGE_EXCHANGE_PET{.index = index});
}

void MergeActivityController::onSCMergeExchangePetInfos(const SC_MERGE_EXCHANGE_PET_INFOS& packet) {
    getModel().initMergeGirlExchangeInfos(packet.infos);
}

void MergeActivityController::onSCMergeExchangePet(const SC_MERGE_EXCHANGE_PET& packet) {
    answered(CS_MERGE_EXCHANGE_PET::ID, packet.index);
    getModel().afterMergeGirlExchangeSuccess(packet.index);
}
