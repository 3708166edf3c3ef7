/*
 * Runs the shared part of the activities that follow a server merge: when they are open, how their
 * window is entered, and which requests still wait for an answer. A request takes a latch under a
 * key built from its packet, row and list, and its answer frees the same key. Level, server time,
 * new day and bag events are turned into updates of the model, which holds the award states and
 * the looked-at flag of the pet exchange.
 */
#include "zelgame/mergeactivity/MergeActivityController.h"

#include <algorithm>

#include "core/GameMode.h"
#include "core/ui/UI.h"
#include "core/utils/Lang.h"
#include "protocol/MergeActivityProtocol.h"
#include "texts/common.h"
#include "zelgame/bag/BagController.h"
#include "zelgame/bag/BagEvents.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/funcOpen/FuncOpenController.h"
#include "zelgame/funcOpen/model/constData/FuncIds.h"
#include "zelgame/global/GameData.h"
#include "zelgame/global/PlayerEvents.h"
#include "zelgame/mergeactivity/MergeActivityEvents.h"
#include "zelgame/mergeactivity/model/MergeActivityModel.h"
#include "zelgame/mergeactivity/view/MergeActivityView.h"
#include "zelgame/tip/TipController.h"

namespace {

/// A request's latch key: its packet, and the list and row it is for.
std::int64_t requestKey(int requestId, int row, int list) {
    // From the low end: 32 bits of row, 8 of list, then the packet id. Packet 5, list 2, row 7
    // gives 5 * 2^40 + 2 * 2^32 + 7. Lists must stay below 256 to keep their keys apart, as higher
    // bits are masked off.
    constexpr int ROW_BITS = 32;
    constexpr int LIST_BITS = 8;
    constexpr std::int64_t LIST_MASK = (1 << LIST_BITS) - 1;
    // Without the unsigned cast a negative row would be sign-extended and overwrite the list and
    // packet bits.
    return (std::int64_t{requestId} << (ROW_BITS + LIST_BITS)) | ((list & LIST_MASK) << ROW_BITS) |
           static_cast<std::uint32_t>(row);
}

}  // namespace

// A refusal of any of them frees them all, as a resume and a return to login do.
MergeActivityController::MergeActivityController() {
    guardRequests(_requests, {CS_MERGE_BUYING_BUY::ID, CS_MERGE_LOGIN_AWARD::ID, CS_MERGE_PAY_AWARD::ID,
                              CS_MERGE_CONSUME_AWARD::ID, CS_MERGE_INVEST_BUY::ID, CS_MERGE_INVEST_AWARD::ID,
                              CS_MERGE_TERRITORY_AWARD::ID, CS_MERGE_EXCHANGE_PET::ID});
}

bool MergeActivityController::takeRequest(int requestId, int row, int list) {
    return _requests.take(requestKey(requestId, row, list));
}

// Row and list must be those given to takeRequest; another pair frees another key and leaves the
// first one held.
void MergeActivityController::answered(int requestId, int row, int list) {
    _requests.release(requestKey(requestId, row, list));
}

void MergeActivityController::addAllGlobalEventHandler() {
    addGlobalEventHandler<Event::PlayerLevelUp>(&MergeActivityController::onVipLvUp);
    addGlobalEventHandler<Event::ServerTimeUpdate>(&MergeActivityController::onServerTimeUpdate);
    addGlobalEventHandler(&MergeActivityController::onBagAdd);
}

void MergeActivityController::onVipLvUp() {
    getModel().refreshAwardStates();
}

void MergeActivityController::onServerTimeUpdate() {
    getModel().refreshAwardStates();
}

void MergeActivityController::gameStartCallback() {
    BaseController::gameStartCallback();
    getModel().startTimer();
}

void MergeActivityController::backLogin() {
    getModel().reset();
}

void MergeActivityController::onSysytemReset() {
    getModel().onEnterSecondDay();
}

bool MergeActivityController::isOpen() const {
    return FuncOpenController::get().isFuncOpen(FuncId::MergeActivity) &&
           GameData::get().getServerTime() < getModel().getMergeActivityEndTime();
}

void MergeActivityController::openEnter(std::optional<int> tab, const ViewArg& sub) {
    if (!isOpen()) return TipController::get().showMsgOnNode(lang(text::ActivityNotRunning));
    if (const auto view = game().ui().findView<MergeActivityView>()) {
        view->clearChoosePage();
        return view->active(tab, sub);
    }
    game().ui().open<MergeActivityView>(tab, sub);
}

// A price item of an offered pet has come: the exchange is worth a look again.
void MergeActivityController::onBagAdd(const Event::BagAdd& event) {
    const auto& rows = getModel().getMergeGirlExchangeData();
    const auto& bag = BagController::getModel();
    for (const auto id : event.ids) {
        const auto item = bag.getItemById(id);
        if (!item) continue;
        const auto asked = std::ranges::find(rows, item->itemTid, &MergeExchangePetInfo::item_tid);
        if (asked == rows.end()) continue;
        getModel().setRedIsLooked(false);
        fireGlobalEvent(Event::MergeGirlExchangeEnterRed{});
        // One match is enough: several price items arriving together fire a single event.
        return;
    }
}
