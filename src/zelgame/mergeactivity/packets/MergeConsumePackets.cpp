// The consume rank's packets, requests and windows.
#include "core/GameMode.h"
#include "core/ui/UI.h"
#include "protocol/MergeActivityProtocol.h"
#include "zelgame/mergeactivity/MergeActivityController.h"
#include "zelgame/mergeactivity/MergeActivityEvents.h"
#include "zelgame/mergeactivity/model/MergeActivityModel.h"

void MergeActivityController::reqMergeConsumeInfo() {
    // This request and the one for the rank go out on each call, without takeRequest, so a caller
    // that asks twice sends two packets.
    sendNetMsg(CS_MERGE_CONSUME_INFO{});
}

void MergeActivityController::reqMergeConsumeRank() {
    sendNetMsg(CS_MERGE_CONSUME_RANK{});
}

void MergeActivityController::reqMergeConsumeAward(int id) {
    // The award's id is part of the request, so claims for different targets are kept apart;
    // onSCMergeConsumeAward must answer with the same id.
    if (!takeRequest(CS_MERGE_CONSUME_AWARD::ID, id)) return;
    sendNetMsg(CS_MERGE_CONSUME_AWARD{.id = id});
}

bool MergeActivityController::isShowMergeConsumeRed() const {
    return getModel().isShowMergeConsumeRed();
}

void MergeActivityController::openMergeConsumeRankPopView() {
    game().ui().open("MergeConsumeRankPopView");
}

void MergeActivityController::openMergeConsumeRankListView() {
    game().ui().open("MergeConsumeRankListView");
}

void MergeActivityController::onSCMergeConsumeData(const SC_MERGE_CONSUME_DATA& packet) {
    // The settings and the player's standing arrive in separate packets and are stored by separate
    // model calls.
    getModel().updateMergeConsumeCfg(packet);
}

void MergeActivityController::onSCMergeConsumeInfo(const SC_MERGE_CONSUME_INFO& packet) {
    getModel().updateMergeConsumeInfo(packet);
}

// The answer frees the target; its state comes with the next standing.
void MergeActivityController::onSCMergeConsumeAward(const SC_MERGE_CONSUME_AWARD& packet) {
    answered(CS_MERGE_CONSUME_AWARD::ID, packet.id);
}

void MergeActivityController::onSCMergeConsumeRank(const SC_MERGE_CONSUME_RANK& packet) {
    // The ranking goes straight to the listeners and is not stored in the model here, so a window
    // that was not listening has to ask again through reqMergeConsumeRank.
    fireGlobalEvent(Event::UpdateMergeConsumeRankList{
        .playerRank = packet.player_rank, .playerConsume = packet.player_consume, .rankList = packet.rank_list});
}
