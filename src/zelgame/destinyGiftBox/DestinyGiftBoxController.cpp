/*
 * Gates the two activities' windows, sends their requests and turns the server's replies into
 * global events. A reply that carries state is stored in the model first and announced afterwards,
 * so that listeners read the new values. The two draws are locked differently: reqNineDayTreasure
 * takes a latch itself, while the destiny draw relies on a lock that its window holds. Their
 * results also part ways, as a destiny draw opens the success window here and a nine-day draw only
 * hands its awards on in an event.
 */
#include "zelgame/destinyGiftBox/DestinyGiftBoxController.h"

#include "core/GameMode.h"
#include "core/net/Net.h"
#include "core/ui/UI.h"
#include "core/utils/Lang.h"
#include "zelgame/destinyGiftBox/DestinyGiftBoxEvents.h"
#include "zelgame/destinyGiftBox/model/DestinyGiftBoxModel.h"
#include "zelgame/destinyGiftBox/view/DestinyGiftSuccessView.h"
#include "zelgame/destinyGiftBox/view/DestinyGiftView.h"
#include "zelgame/destinyGiftBox/view/NineDayTreasureView.h"
#include "zelgame/funcOpen/FuncOpenController.h"
#include "zelgame/funcOpen/model/FuncOpenModel.h"
#include "zelgame/funcOpen/model/constData/FuncIds.h"
#include "zelgame/global/GameData.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/tip/TipController.h"

namespace {

constexpr auto DESTINY_TITLE = "img_word01_dgb.png";
// The floating messages of a closed activity: below its level, or not running.
constexpr int LEVEL_TOO_LOW = 10834;
constexpr int NOT_RUNNING = 20100;

}  // namespace

// The bag registers the boxes' packets. The destiny box's lock is its window's, held from the gathering of the slots
// to their flight back; a refused draw or a resume ends it as it frees the nine-day latch.
DestinyGiftBoxController::DestinyGiftBoxController() {
    guardRequests(getModel().nineDay().drawLatch(), {CS_NINE_DAY_TREASURE::ID},
                  {this, [] { fireGlobalEvent(Event::RingDrawFreed{.isNineDay = true}); }});
    whenRequestsFreed({CS_DESTINY_BOX_DRAW::ID}, {this, &DestinyGiftBoxController::freeDestinyDraw});
}

void DestinyGiftBoxController::backLogin() {
    getModel().reset();
}

void DestinyGiftBoxController::freeDestinyDraw() {
    DestinyBoxState& destiny = getModel().destiny();
    // Without a held lock no draw is waiting, so nothing is announced. The lock is cleared before
    // the event fires, so a listener that reads it finds it free.
    if (!destiny.getDrawStateLock()) return;
    destiny.setDrawStateLock(false);
    fireGlobalEvent(Event::RingDrawFreed{.isNineDay = false});
}

// The end time itself is already too late: with an end of 1000, 999 still runs and 1000 doesn't.
// If tellsWhy is set, a refusal shows one message. A level-30 player facing a required level of 40
// is told 40, even if the activity has ended too; from level 40 on, the message is that it isn't
// running.
bool DestinyGiftBoxController::isRunning(int functionId, std::int64_t endTime, bool tellsWhy) const {
    const bool isRunning =
        FuncOpenController::get().isFuncOpen(functionId) && GameData::get().getServerTime() < endTime;
    if (isRunning || !tellsWhy) return isRunning;
    const int level = FuncOpenController::getModel().getFuncOpenLevel(functionId);
    if (MainPlayData::get().level < level) {
        TipController::get().showMsgOnNode(lang(LEVEL_TOO_LOW, level));
    } else {
        TipController::get().showMsgOnNode(lang(NOT_RUNNING));
    }
    return false;
}

bool DestinyGiftBoxController::isOpenOnXFXY() const {
    return isRunning(FuncId::DestinyGiftBox, getModel().destiny().board().getEndTime(), false);
}

// Tests the nine-day treasure; isOpenOnXFXY is the same test for the destiny box. Both ask
// silently, so they can be called without a player's click behind them.
bool DestinyGiftBoxController::isFunctionOpen() const {
    return isRunning(FuncId::NineDayTreasure, getModel().nineDay().board().getEndTime(), false);
}

bool DestinyGiftBoxController::isShowNineDayTreasureRed() const {
    return getModel().checkNineDayTreasureRed();
}

void DestinyGiftBoxController::openView() {
    // Unlike the open tests, the openers tell the player why they refuse. A window that is already
    // open is left alone.
    if (!isRunning(FuncId::DestinyGiftBox, getModel().destiny().board().getEndTime(), true)) return;
    if (!game().ui().isOpened<DestinyGiftView>()) game().ui().open<DestinyGiftView>();
}

void DestinyGiftBoxController::openNineDayTreasurePanel() {
    if (!isRunning(FuncId::NineDayTreasure, getModel().nineDay().board().getEndTime(), true)) return;
    if (!game().ui().isOpened<NineDayTreasureView>()) game().ui().open<NineDayTreasureView>();
}

void DestinyGiftBoxController::openDestinyGiftSuccessView(const DrawSuccessArgs& args) {
    // The arguments count only when the window is opened here; one that is already open keeps what
    // it shows.
    if (!game().ui().isOpened<DestinyGiftSuccessView>()) game().ui().open<DestinyGiftSuccessView>(args);
}

// Tests nothing itself: it only tells the listeners that the destiny box's mark may have changed.
void DestinyGiftBoxController::checkRed() {
    fireGlobalEvent(Event::DestinyBoxEnterIconRed{});
}

// Sends without looking at the draw lock, so the caller must already hold it; freeDestinyDraw
// reports a failed draw only for a held lock.
void DestinyGiftBoxController::reqDestinyBoxDraw(int drawType) {
    sendNetMsg(CS_DESTINY_BOX_DRAW{.draw_type = drawType});
}

void DestinyGiftBoxController::reqDestinyBoxDrawLog(int logType) {
    sendNetMsg(CS_DESTINY_BOX_DRAW_LOG{.log_type = logType});
}

bool DestinyGiftBoxController::reqNineDayTreasure(int drawType) {
    // The latch is taken before the packet leaves, so a second click while it is held sends
    // nothing and gets false.
    if (!getModel().nineDay().drawLatch().take()) return false;
    sendNetMsg(CS_NINE_DAY_TREASURE{.draw_type = drawType});
    return true;
}

void DestinyGiftBoxController::reqNineDayTreasureLog(int logType) {
    sendNetMsg(CS_NINE_DAY_TREASURE_LOG{.log_type = logType});
}

void DestinyGiftBoxController::onSCDestinyBoxPanel(const SC_DESTINY_BOX_PANEL& packet) {
    getModel().destiny().storePanel(packet);
    fireGlobalEvent(Event::UpdateDestinyBoxPanel{});
    checkRed();
}

void DestinyGiftBoxController::onSCDestinyBoxDraw(const SC_DESTINY_BOX_DRAW& packet) {
    DestinyBoxState& destiny = getModel().destiny();
    if (destiny.storeDraw(packet)) fireGlobalEvent(Event::UpdateDestinyBoxDrawCostGold{});
    checkRed();
    // The price is read after storeDraw, so the window offers the next draw at the price now in
    // force. The draw lock isn't released here, as it outlasts the reply.
    openDestinyGiftSuccessView({.titleUrl = DESTINY_TITLE,
                                .awardDataList = packet.awards,
                                .needGold = destiny.board().priceOf(packet.draw_type)});
}

void DestinyGiftBoxController::onSCDestinyBoxDrawLog(const SC_DESTINY_BOX_DRAW_LOG& packet) {
    getModel().destiny().storeLog(packet.log_type, packet.log_list);
    // The event carries only the type, since the entries are in the model. The nine-day log goes
    // the other way: it isn't stored, and its entries travel in the event.
    fireGlobalEvent(Event::UpdateDestinyBoxLog{packet.log_type});
}

void DestinyGiftBoxController::onSCDestinyBoxFinish(const SC_DESTINY_BOX_FINISH& /*packet*/) {
    fireGlobalEvent(Event::DestinyBoxXFXYOver{});
}

void DestinyGiftBoxController::onSCNineDayTreasurePanel(const SC_NINE_DAY_TREASURE_PANEL& packet) {
    getModel().nineDay().storePanel(packet);
    fireGlobalEvent(Event::updateNineDayTreasurePanelData{});
    fireGlobalEvent(Event::UpdateNineDayTreasureRed{});
}

void DestinyGiftBoxController::onSCNineDayTreasure(const SC_NINE_DAY_TREASURE& packet) {
    // The price event fires only when storeDraw reports a change; the awards and the red mark are
    // announced after every draw.
    if (getModel().nineDay().storeDraw(packet)) fireGlobalEvent(Event::UpdateNineDayTreasureTimesGold{});
    fireGlobalEvent(Event::UpdateDestinyGiftAward{packet.awards});
    fireGlobalEvent(Event::UpdateNineDayTreasureRed{});
}

void DestinyGiftBoxController::onSCNineDayTreasureLog(const SC_NINE_DAY_TREASURE_LOG& packet) {
    fireGlobalEvent(Event::UpNineDayTreasureLog{packet.log_type, packet.log_list});
}

void DestinyGiftBoxController::onSCNineDayTreasureFinish(const SC_NINE_DAY_TREASURE_FINISH& /*packet*/) {
    fireGlobalEvent(Event::DestinyBoxJTXBOver{});
}
