/*
 * Joins the server's celebration packets, the model and the windows. Each progress packet is
 * stored in the model first and announced by global events afterwards, so listeners that read the
 * model see the new state. Claim replies go to CelebrationActions, which takes the awards from the
 * claim noted in the model. A one-shot timer, set anew at every server time update, announces the
 * end of the celebration.
 */
#include "zelgame/sevenDaysCelebrate/SevenDaysCelebrateController.h"

#include "core/ui/UI.h"
#include "core/utils/Lang.h"
#include "protocol/SevenDaysCelebrateProtocol.h"
#include "texts/common.h"
#include "zelgame/funcOpen/FuncOpenController.h"
#include "zelgame/funcOpen/model/constData/FuncIds.h"
#include "zelgame/global/GameData.h"
#include "zelgame/global/PlayerEvents.h"
#include "zelgame/sevenDaysCelebrate/CelebrationActions.h"
#include "zelgame/sevenDaysCelebrate/SevenDaysCelebrateEvents.h"
#include "zelgame/sevenDaysCelebrate/model/SevenDaysCelebrateModel.h"
#include "zelgame/sevenDaysCelebrate/view/SevenDaycelebrationPreview.h"
#include "zelgame/sevenDaysCelebrate/view/SevenDaysCelebrateAwardView.h"
#include "zelgame/sevenDaysCelebrate/view/SevenDaysCelebrateLinkWayView.h"
#include "zelgame/sevenDaysCelebrate/view/SevenDaysCelebrateView.h"
#include "zelgame/tip/TipController.h"

// A refused claim frees the window's claims again, as a resume and a return to login do.
SevenDaysCelebrateController::SevenDaysCelebrateController() {
    guardRequests(getModel().claimLatch(), {CS_GET_QTSD_ACHI_AWARD::ID, CS_GET_QTSD_BOX_AWARD::ID});
}

namespace {

/// The day count turns a second after the midnight.
constexpr double PAST_THE_END = 1.5;

}  // namespace

// Server time updates start the end watch, so it follows corrections of the clock instead of
// keeping its first estimate.
void SevenDaysCelebrateController::addAllGlobalEventHandler() {
    addGlobalEventHandler<Event::SystemReset>(&SevenDaysCelebrateController::onSystemReset);
    addGlobalEventHandler<Event::ServerTimeUpdate>(&SevenDaysCelebrateController::watchTheEnd);
}

void SevenDaysCelebrateController::watchTheEnd() {
    // The old timer is stopped first; otherwise every time update would add one more pending
    // callback.
    game().timer().stopDelayCallback(_endWatch);
    _endWatch = 0;
    const std::int64_t left = getModel().getEndTime() - GameData::get().getServerTime();
    // Once the end has passed no timer is set, and the id stays 0. With left at 0 one is still
    // set.
    if (left < 0) return;
    // With 10 seconds left the callback runs after 11.5, when the day count has already turned and
    // listeners find the celebration over.
    _endWatch = game().timer().delayCallback(static_cast<double>(left) + PAST_THE_END,
                                             {this, [this] {
                                                  // The timer has run, so its id is dropped before
                                                  // listeners are told.
                                                  _endWatch = 0;
                                                  fireGlobalEvent(Event::UpdateSevenDayCelebrateRedDot{});
                                              }});
}

// Keeps one account's progress from showing under the next. The end watch is left running, as it
// depends on server time and not on the account.
void SevenDaysCelebrateController::backLogin() {
    getModel().clearProgress();
}

void SevenDaysCelebrateController::onSystemReset() {
    // The flag is set before the event because getMainIconRedDot reads it, and it marks the icon
    // even when nothing can be claimed.
    getModel().setSystemResetRedDot(true);
    fireGlobalEvent(Event::UpdateSevenDayCelebrateRedDot{});
}

bool SevenDaysCelebrateController::isSevenDaysCelebrateOpen() const {
    return getModel().isSevenDaysCelebrateOpen();
}

void SevenDaysCelebrateController::openSevenDaysCelebrateView(const SevenDaysCelebrateArgs& args) {
    // The function check comes first and stops silently here; the day range is checked next and
    // has its own message.
    if (!FuncOpenController::get().isFuncOpen(FuncId::SevenDaysCelebrate, true)) return;
    if (!isSevenDaysCelebrateOpen()) return TipController::get().showMsgOnNode(lang(text::ActivityNotOpen));
    game().ui().open<SevenDaysCelebrateView>(args);
}

void SevenDaysCelebrateController::openSevenDaycelebrationPreview(const CelebrationPreviewArgs& args) {
    game().ui().open<SevenDaycelebrationPreview>(args);
}

void SevenDaysCelebrateController::openSevenDaysCelebrateLinkWayView(const CelebrationLinkRow& row) {
    // The position is refreshed only when open returned a view.
    if (const auto view = game().ui().open<SevenDaysCelebrateLinkWayView>(row)) view->refreshPosition();
}

void SevenDaysCelebrateController::openSevenDaysCelebrateAwardView(int kind, int awardId) {
    game().ui().open<SevenDaysCelebrateAwardView>(kind, awardId);
}

// Does not note the claim itself: the model's setAwardTypeAndId must have been called with the
// same kind and id before the reply comes, or the reply shows the wrong awards. The same holds for
// reqGetBoxAward.
void SevenDaysCelebrateController::reqGetAchiAward(int type, int id) {
    sendNetMsg(CS_GET_QTSD_ACHI_AWARD{.type = type, .id = id});
}

void SevenDaysCelebrateController::reqGetBoxAward(int boxId) {
    sendNetMsg(CS_GET_QTSD_BOX_AWARD{.box_id = boxId});
}

void SevenDaysCelebrateController::onSCQtsdAchieveList(const SC_QTSD_ACHIEVE_LIST& packet) {
    // The full list replaces all records, so a type absent from it falls back to no progress.
    getModel().setAchieveList(packet.list);
    fireGlobalEvent(Event::UpdateSevenDayCelebrateAchieveData{});
    fireGlobalEvent(Event::UpdateSevenDayCelebrateRedDot{});
}

void SevenDaysCelebrateController::onSCUpdateQtsdAchieveList(const SC_UPDATE_QTSD_ACHIEVE_LIST& packet) {
    // Only the types in the packet change; the others keep their records.
    getModel().updateAchieveList(packet.list);
    fireGlobalEvent(Event::UpdateSevenDayCelebrateAchieveData{});
    fireGlobalEvent(Event::UpdateSevenDayCelebrateRedDot{});
}

void SevenDaysCelebrateController::onSCQtsdBox(const SC_QTSD_BOX& packet) {
    // The packet's ids replace the claimed list as a whole, so it must name every claimed box and
    // not just new ones.
    getModel().setFinishIdList(packet.box_ids);
    fireGlobalEvent(Event::UpdateAchieveBoxDatasHandler{});
    fireGlobalEvent(Event::UpdateSevenDayCelebrateRedDot{});
}

void SevenDaysCelebrateController::onSCGetQtsdAchiAward(const SC_GET_QTSD_ACHI_AWARD& packet) {
    // The handler passes on just a result code; which achievement was claimed comes from the
    // pending claim in the model.
    CelebrationActions::showClaimReply(getModel(), packet.result);
}

void SevenDaysCelebrateController::onSCGetQtsdBoxAward(const SC_GET_QTSD_BOX_AWARD& packet) {
    CelebrationActions::showClaimReply(getModel(), packet.result);
}
