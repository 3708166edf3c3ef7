/*
 * Sends the bond box's requests and carries the replies to the model, the board and the result
 * window. Opening a box begins with an info request, whose reply fills the model and then
 * refreshes the board or opens it. A draw's reply updates the wish points and the next price and
 * goes on as an event, while a wish claim and a pet exchange end in the result window. Handlers
 * write to the model first, so whatever they notify or open can read the new values.
 */
#include "zelgame/lotteryBox/LotteryBoxController.h"

#include "core/GameMode.h"
#include "core/net/Net.h"
#include "core/ui/UI.h"
#include "core/utils/Lang.h"
#include "protocol/PropsProtocol.h"
#include "zelgame/bag/BagController.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/bag/model/constData/BagDefine.h"
#include "zelgame/lotteryBox/LotteryBoxEvents.h"
#include "zelgame/lotteryBox/model/LotteryBoxModel.h"
#include "zelgame/lotteryBox/model/constData/LotteryBoxDefine.h"
#include "zelgame/lotteryBox/view/LotteryBoxView.h"
#include "zelgame/lotteryBox/view/LotteryGetView.h"
#include "zelgame/tip/TipController.h"

namespace {

constexpr int BOX_EXPIRED = 19909;

}  // namespace

// The board holds its drawing from the light's run to the result; a refused draw or a resume ends it.
LotteryBoxController::LotteryBoxController() {
    whenRequestsFreed({CS_TREASURE_BOX_DRAW::ID}, {this, [] { fireGlobalEvent(Event::LotteryBoxDrawFreed{}); }});
    // Each latch is tied to the id of the one request it guards. Draws have no latch here;
    // BondDrawLight refuses a second one while the first runs.
    guardRequests(_wishClaim, {CS_TREASURE_BOX_GET_WISH_AWARD::ID});
    guardRequests(_petExchange, {CS_TREASURE_BOX_EXCHANGE_PET::ID});
}

void LotteryBoxController::backLogin() {
    getModel().forgetPlayer();
}

// An id that is not in the bag gives no box and so passes the expiry check; the request is sent
// with that id. Without an id the request carries 0.
void LotteryBoxController::openEnterByBoxId(std::optional<std::int64_t> itemId) {
    const auto box = itemId ? BagController::getModel().getItemById(*itemId) : nullptr;
    if (box && box->getIsExpired()) return TipController::get().showMsgOnNode(lang(BOX_EXPIRED));
    csTresureBoxInfo(itemId.value_or(0));
}

// With the board closed this asks for the first unexpired box in the bag, or for item 0 when there
// is none.
void LotteryBoxController::openEnterByMaterial() {
    if (game().ui().isOpened<LotteryBoxView>()) return closeMaterialGetView();
    csTresureBoxInfo(getEnterItemId().value_or(0));
}

void LotteryBoxController::openLotteryBoxView() {
    game().ui().open<LotteryBoxView>();
}

void LotteryBoxController::openMaterialGetView(std::optional<RewardRecord> reward, std::optional<bool> lucky) {
    game().ui().open<LotteryGetView>(reward, lucky.value_or(false));
}

// Opens the same window as openMaterialGetView, so closeMaterialGetView closes a pet's result too.
void LotteryBoxController::openPetGetView(std::optional<RewardRecord> reward, std::optional<bool> lucky) {
    game().ui().open<LotteryGetView>(reward, lucky.value_or(false));
}

void LotteryBoxController::closeMaterialGetView() {
    game().ui().close<LotteryGetView>();
}

void LotteryBoxController::csTresureBoxInfo(std::int64_t itemId) {
    // The model takes the requested id before the reply comes; parserData then replaces it with
    // the id the server sends.
    getModel().setBoxId(itemId);
    sendNetMsg(CS_TREASURE_BOX_INFO{.item_id = itemId});
}

void LotteryBoxController::csTreasureBoxDraw(std::int64_t itemId) {
    sendNetMsg(CS_TREASURE_BOX_DRAW{.item_id = itemId});
}

// take fails while an earlier claim is unanswered, and the tap is then dropped without a message.
// The reply's handler releases the latch.
void LotteryBoxController::csTreasureBoxGetWishAward() {
    if (!_wishClaim.take()) return;
    sendNetMsg(CS_TREASURE_BOX_GET_WISH_AWARD{});
}

void LotteryBoxController::csTreasureBoxExchangePet() {
    if (!_petExchange.take()) return;
    sendNetMsg(CS_TREASURE_BOX_EXCHANGE_PET{});
}

void LotteryBoxController::onSCTreasureBoxInfo(const SC_TREASURE_BOX_INFO& packet) {
    getModel().parserData(packet);
    if (const auto board = game().ui().findView<LotteryBoxView>()) return board->refreshDrawView();
    openLotteryBoxView();
}

// The added wish belongs to this draw, while the price and the wish that follow are those of the
// next one. The slot is not marked drawn here: BondDrawLight does that when it shows the result,
// so the board does not give it away early.
void LotteryBoxController::onSCTreasureBoxDraw(const SC_TREASURE_BOX_DRAW& packet) {
    LotteryBoxModel& model = getModel();
    model.addTotalWish(packet.added_wish);
    model.setGoldCost(packet.next_price);
    model.setAddWish(packet.next_wish);
    model.setLastIndex(packet.index);
    fireGlobalEvent(Event::LotteryBoxDrawBack{packet.index});
}

void LotteryBoxController::onSCTreasureBoxGetWishAward(const SC_TREASURE_BOX_GET_WISH_AWARD& packet) {
    _wishClaim.release();
    // The packet carries the new total, so it replaces the old one, unlike a draw's wish, which is
    // added.
    getModel().setTotalWish(packet.wish);
    fireGlobalEvent(Event::LotteryBoxGetWishAwardBack{});
    openMaterialGetView({}, {});
}

void LotteryBoxController::onSCTreasureBoxExchangePet(const SC_TREASURE_BOX_EXCHANGE_PET& packet) {
    _petExchange.release();
    openPetGetView(packet.card, false);
}

// Adds up stacks, not items: unexpired stacks of 5 and 2 beside an expired one of 3 give 7.
std::int64_t LotteryBoxController::getMaterialCount() {
    std::int64_t count = 0;
    for (const auto& [id, item] : BagController::getModel().getAllItemByTid(LotteryBoxDefine::QINGYUAN_MATERIAL_TID))
        if (!item->getIsExpired()) count += item->getCount();
    return count;
}

std::optional<std::int64_t> LotteryBoxController::getEnterItemId() {
    for (const auto& box : BagController::getModel().getBagItemListByType(BagDefine::ItemType::QingYuanBox))
        if (!box->getIsExpired()) return box->getId();
    return std::nullopt;
}

// The list counts from 0 and the result from 1, so a box at position 2 of the list gives 3, and 0
// stays free to mean that the box was not found.
int LotteryBoxController::getBoxIndexInBag() const {
    const auto list = BagController::getModel().getItemByTab(BagDefine::BagType::BAG, 0);
    for (std::size_t position = 0; position < list.size(); ++position)
        if (list[position]->getId() == getModel().getBoxId()) return static_cast<int>(position) + 1;
    return 0;
}
