/*
 * Carries the merge celebration between its windows, its model and the server. The req methods
 * send a claim, and the reply's result is handed with the model to CelebrationActions. Progress
 * comes in packets of its own: a full list, an updating list and the claimed boxes. Their handlers
 * store first and fire events afterwards, so a listener reads the new state.
 */
#include "zelgame/combSerCelebrate/CombSerCelebrateController.h"

#include "core/ui/UI.h"
#include "core/utils/Lang.h"
#include "protocol/CombSerCelebrateProtocol.h"
#include "texts/common.h"
#include "zelgame/combSerCelebrate/CombSerCelebrateEvents.h"
#include "zelgame/combSerCelebrate/model/CombSerCelebrateModel.h"
#include "zelgame/combSerCelebrate/view/CombSerCelebratePreView.h"
#include "zelgame/combSerCelebrate/view/CombSerCelebrateView.h"
#include "zelgame/mergeactivity/MergeActivityController.h"
#include "zelgame/sevenDaysCelebrate/CelebrationActions.h"
#include "zelgame/tip/TipController.h"

// A refused claim frees the window's claims again, as a resume and a return to login do.
CombSerCelebrateController::CombSerCelebrateController() {
    guardRequests(getModel().claimLatch(), {CS_GET_MERGE_KH_ACHI_AWARD::ID, CS_GET_MERGE_KH_BOX_AWARD::ID});
}

void CombSerCelebrateController::backLogin() {
    getModel().clearData();
}

void CombSerCelebrateController::openCombSerCelebrateView() {
    // Asks the merge activities, not the model's own end time; isCombSerCelOpen answers from the
    // latter.
    if (!MergeActivityController::get().isOpen())
        return TipController::get().showMsgOnNode(lang(text::ActivityNotThisRound));
    game().ui().open<CombSerCelebrateView>();
}

void CombSerCelebrateController::openCombSerCelebrationPreview(const CelebrationPreviewArgs& args) {
    game().ui().open<CombSerCelebratePreView>(args);
}

bool CombSerCelebrateController::isCombSerCelOpen() const {
    return getModel().isCombSerCelOpen();
}

void CombSerCelebrateController::reqGetAchiAward(int type, int id) {
    sendNetMsg(CS_GET_MERGE_KH_ACHI_AWARD{.type = type, .id = id});
}

void CombSerCelebrateController::reqGetBoxAward(int boxId) {
    sendNetMsg(CS_GET_MERGE_KH_BOX_AWARD{.box_id = boxId});
}

void CombSerCelebrateController::onSCMergeKhAchieveList(const SC_MERGE_KH_ACHIEVE_LIST& packet) {
    // The count goes in before the list, because setMergeCount makes the cached rows stale;
    // listeners to the list's events then find the rows of the new merge.
    onSCGetmergeCountReturn(packet.merge_count);
    setMergeKhAchieveList(packet.list);
}

void CombSerCelebrateController::onSCGetmergeCountReturn(int mergeCount) {
    // Fires no event of its own: for a full list, setMergeKhAchieveList is called next and does
    // so.
    getModel().setMergeCount(mergeCount);
}

void CombSerCelebrateController::setMergeKhAchieveList(const std::vector<AchievementRecord>& list) {
    getModel().setAchieveList(list);
    fireGlobalEvent(Event::UpdateCombSerCelebrateAchieveData{});
    fireGlobalEvent(Event::RefreshCombSerRedDoc{});
}

void CombSerCelebrateController::onSCUpdateMergeKhAchieveList(const SC_UPDATE_MERGE_KH_ACHIEVE_LIST& packet) {
    getModel().updateAchieveList(packet.list);
    fireGlobalEvent(Event::UpdateCombSerCelebrateAchieveData{});
    // This is a different event from the RefreshCombSerRedDoc of a full list, so a listener that
    // must follow both kinds of list has to register for both.
    fireGlobalEvent(Event::RefreshCombSerRed{});
}

void CombSerCelebrateController::onSCMergeKhBox(const SC_MERGE_KH_BOX& packet) {
    getModel().setFinishIdList(packet.box_ids);
    fireGlobalEvent(Event::UpdateCombSerAchieveBoxData{});
    fireGlobalEvent(Event::RefreshCombSerRed{});
}

void CombSerCelebrateController::onSCGetMergeKhAchiAward(const SC_GET_MERGE_KH_ACHI_AWARD& packet) {
    CelebrationActions::showClaimReply(getModel(), packet.result);
}

void CombSerCelebrateController::onSCGetMergeKhBoxAward(const SC_GET_MERGE_KH_BOX_AWARD& packet) {
    CelebrationActions::showClaimReply(getModel(), packet.result);
}
