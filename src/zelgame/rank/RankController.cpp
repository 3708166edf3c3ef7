/*
 * Passes leaderboard traffic between the network and RankModel, which holds the data and announces
 * changes. A full refresh starts at game start if the function is open, when it opens later, or
 * when the server reports an update. Replies go straight to the model.
 */
#include "zelgame/rank/RankController.h"

#include "core/GameMode.h"
#include "protocol/RankProtocol.h"
#include "zelgame/funcOpen/FuncOpenController.h"
#include "zelgame/funcOpen/FuncOpenEvents.h"
#include "zelgame/funcOpen/model/constData/FuncIds.h"
#include "zelgame/rank/model/RankDefine.h"
#include "zelgame/rank/model/RankModel.h"
#include "zelgame/rank/view/RankView.h"

void RankController::addAllGlobalEventHandler() {
    addGlobalEventHandler<Event::NewFuncOpen>([](const auto& event) {
        if (event.funcId == FuncId::Rank) getModel().rankRefreshNotice();
    });
}

void RankController::gameStartCallback() {
    if (FuncOpenController::get().isFuncOpen(FuncId::Rank)) getModel().rankRefreshNotice();
}

// The reset also stops a refresh still under way, so its timer sends no more requests after the
// return to login.
void RankController::backLogin() {
    getModel().reset();
}

void RankController::openEnter(std::optional<int> board) {
    // With the function closed, no window opens.
    if (!FuncOpenController::get().isFuncOpen(FuncId::Rank, true)) return;
    game().ui().open<RankView>(board.value_or(RankDefine::Fight));
}

void RankController::csGetRankList(int board) {
    sendNetMsg(CS_RANK_LIST{.rank_type = board});
}

void RankController::csPlayerModelData(const std::string& playerId, int board) {
    sendNetMsg(CS_RANK_PLAYER_MODEL_DATA{.player_id = playerId, .rank_type = board});
}

void RankController::onSCRankList(const SC_RANK_LIST& packet) {
    getModel().updateRankList(packet.rank_type, packet.list);
}

// The packet's content is not read: an update empties the stored boards and asks for all of them
// again.
void RankController::onSCRankUpdate(const SC_RANK_UPDATE&) {
    getModel().rankRefreshNotice();
}

void RankController::onSCRankPlayerModelData(const SC_RANK_PLAYER_MODEL_DATA& packet) {
    getModel().returnRankPlayerModelData(packet.player_id, packet.figure);
}
