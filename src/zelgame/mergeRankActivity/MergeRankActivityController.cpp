/*
 * Passes the merge rush ranks' packets into the model and sends the requests for panels, rank
 * lists and awards. A panel is asked for with reqMergeRankActivityPanel, comes back through
 * onSCMergeRankActivityPanel into the model, and reaches the windows as events the model fires.
 * The controller holds no rank data itself; its own state is the set of claims in flight. Changes
 * in bonds and gold ask for a fresh panel when they bear on the current contest.
 */
#include "zelgame/mergeRankActivity/MergeRankActivityController.h"

#include "core/GameMode.h"
#include "core/ui/UI.h"
#include "core/utils/Lang.h"
#include "protocol/MergeRankActivityProtocol.h"
#include "texts/common.h"
#include "zelgame/fetters/FettersEvents.h"
#include "zelgame/global/GameData.h"
#include "zelgame/global/PlayerEvents.h"
#include "zelgame/mergeRankActivity/MergeRankActivityEvents.h"
#include "zelgame/mergeRankActivity/model/MergeRankActivityModel.h"
#include "zelgame/mergeRankActivity/model/constData/MergeRankActivityDefine.h"
#include "zelgame/mergeactivity/model/constData/MergeActivityDefine.h"
#include "zelgame/tip/TipController.h"

namespace {

using namespace MergeRankActivityDefine;

}  // namespace

// A refused claim frees them all, as a resume and a return to login do.
MergeRankActivityController::MergeRankActivityController() {
    guardRequests(_claims, {CS_MERGE_RANK_ACTIVITY_AWARD::ID});
}

// Both kinds of gold end in the same method, so a payment that draws on both can send two panel
// requests.
void MergeRankActivityController::addAllGlobalEventHandler() {
    addGlobalEventHandler<Event::FettersUpgradeSucc>(&MergeRankActivityController::onBondsRaised);
    addGlobalEventHandler<Event::UpdateGold>(
        [this](const Event::UpdateGold& change) { onGoldChanged(change.preVal, change.curVal); });
    addGlobalEventHandler<Event::UpdateBindGold>(
        [this](const Event::UpdateBindGold& change) { onGoldChanged(change.preVal, change.curVal); });
}

void MergeRankActivityController::backLogin() {
    getModel().reset();
}

// The day after the last merge day the HUD and an open window look whether the rush ranks still run.
void MergeRankActivityController::onSysytemReset() {
    if (GameData::get().getMergeDays() == MergeActivityDefine::TotalActivityDays + 1) {
        fireGlobalEvent(Event::MergeRankActivityStateChange{});
    }
}

void MergeRankActivityController::openMergeRankActivityMainView(std::optional<int> type) {
    if (!getModel().isMergeRankActivityOpen()) return TipController::get().showMsgOnNode(lang(text::FunctionNotOpen));
    game().ui().open("MergeRankActivityMainView", nullptr, {type});
}

void MergeRankActivityController::openMergeRankActivityRankListView(int type) {
    game().ui().open("MergeRankActivityRankListView", nullptr, {type});
}

bool MergeRankActivityController::isShowMergeRankActivityRed() const {
    return getModel().isShowMergeRankActivityRed();
}

void MergeRankActivityController::reqMergeRankActivityPanel(int type) {
    sendNetMsg(CS_MERGE_RANK_ACTIVITY_PANEL{.type = type});
}

void MergeRankActivityController::reqMergeRankActivityRank(int type) {
    sendNetMsg(CS_MERGE_RANK_ACTIVITY_RANK{.type = type});
}

void MergeRankActivityController::reqMergeRankActivityAward(int type, int sort) {
    // A second press on the same row, with type and sort alike, is dropped without a message while
    // the first claim waits.
    if (!_claims.take(RequestLatches::keyOf(type, sort))) return;
    sendNetMsg(CS_MERGE_RANK_ACTIVITY_AWARD{.type = type, .sort = sort});
}

void MergeRankActivityController::onSCMergeRankActivityPanel(const SC_MERGE_RANK_ACTIVITY_PANEL& packet) {
    // Released before the model takes the panel: the model's events redraw the award rows, and a
    // row that can be claimed must find its latch free by then. A row the packet leaves out stays
    // held.
    for (const auto& row : packet.awards) _claims.release(RequestLatches::keyOf(packet.type, row.sort));
    getModel().updateMergeRankActivityPanel(packet);
}

void MergeRankActivityController::onSCMergeRankActivityRank(const SC_MERGE_RANK_ACTIVITY_RANK& packet) {
    getModel().updateMergeRankActivityRank(packet.type, packet.list);
}

void MergeRankActivityController::onSCMergeRankActivityState(const SC_MERGE_RANK_ACTIVITY_STATE& packet) {
    getModel().updateMergeRankActivityState(packet.list);
}

void MergeRankActivityController::onSCMergeRankActivityTypeList(const SC_MERGE_RANK_ACTIVITY_TYPE_LIST& packet) {
    getModel().updateMergeRankActivityTypeList(packet.types);
}

void MergeRankActivityController::onBondsRaised() {
    const auto& model = getModel();
    if (!model.isMergeRankActivityOpen()) return;
    // Just the current type is looked at: with 7 or 9 current that type's panel is asked for, with
    // 8 nothing is sent.
    const int type = model.getOpeningRankActivityType();
    if (type == MergeRankFetterTab || type == MergeRankFetterAddTab) reqMergeRankActivityPanel(type);
}

// Only spending moves the spending contests.
void MergeRankActivityController::onGoldChanged(std::int64_t before, std::int64_t after) {
    const auto& model = getModel();
    // A fall from 500 to 300 gives -200 and goes on; a rise, or an event with equal values, ends
    // here.
    if (after - before >= 0 || !model.isMergeRankActivityOpen()) return;
    const int type = model.getOpeningRankActivityType();
    if (type == MergeRankConsumeTab || type == MergeRankConsumeTab2) reqMergeRankActivityPanel(type);
}
