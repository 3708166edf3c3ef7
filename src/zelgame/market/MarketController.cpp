/*
 * Stands between the market's windows, the server and the model. Requests go out as messages, and
 * answers come back to the handlers below, which mostly pass them to the model; the model in turn
 * sends its queries through this controller. Requests that move items or money first take a latch,
 * and the matching answer releases it, so a second tap sends nothing while the first is open.
 * Calling out a listing and the plain queries take no latch.
 */
#include "zelgame/market/MarketController.h"

#include "core/GameMode.h"
#include "core/net/Net.h"
#include "core/ui/UI.h"
#include "core/utils/Lang.h"
#include "protocol/MarketProtocol.h"
#include "texts/market.h"
#include "zelgame/funcOpen/FuncOpenController.h"
#include "zelgame/funcOpen/FuncOpenEvents.h"
#include "zelgame/funcOpen/model/constData/FuncIds.h"
#include "zelgame/market/MarketEvents.h"
#include "zelgame/market/model/MarketModel.h"
#include "zelgame/market/view/MarketView.h"
#include "zelgame/tip/TipController.h"

namespace {

using namespace MarketDefine;

}  // namespace

// After a resume the server sends the own listings and records again; the taps may go on.
MarketController::MarketController() {
    // Purchases are latched by listing index, so different listings can be bought side by side
    // while one listing is asked for once.
    guardRequests(_buyLatches, {CS_SALE_BUY::ID});
    // Taking down and putting up again share one set of latches, so the two cannot be under way
    // for the same listing together.
    guardRequests(_ownLatches, {CS_SALE_CANCEL::ID, CS_SALE_ADDOLD::ID});
    guardRequests(_listLatch, {CS_SALE_ADDNEW::ID});
}

void MarketController::addAllGlobalEventHandler() {
    // Once the list of opened functions arrives, a player who already has the market gets his
    // listings and records without opening the window.
    addGlobalEventHandler<Event::FuncOpenOpenedListInit>([this] {
        if (!isOpen()) return;
        csSaleMyList();
        csSaleRecord();
    });
    addGlobalEventHandler<Event::NewFuncOpen>([this](const Event::NewFuncOpen& opened) {
        // A market opened during play asks for the records alone; the own listings are not
        // requested here.
        if (opened.funcId == FuncOpenDefine::FuncId::Market) csSaleRecord();
    });
}

bool MarketController::isOpen() const {
    return FuncOpenController::get().isFuncOpen(FuncOpenDefine::FuncId::Market);
}

void MarketController::openEnter() {
    if (!isOpen()) return;
    // Clears the old query and goods before the window opens, so that it does not start with rows
    // of the last visit.
    getModel().reqOpenMarketData();
    game().ui().open<MarketView>(std::string());
}

void MarketController::closeEnter() {
    game().ui().close<MarketView>();
}

void MarketController::backLogin() {
    getModel().reset();
}

void MarketController::tryToOpenMarketBySearch(int itemTid) {
    getModel().tryToOpenMarketBySearch(itemTid);
}

// ---- Requests

void MarketController::csOpenMarket() {
    sendNetMsg(CS_SALE_PANEL{});
}

void MarketController::csSaleSearchTag(int searchType, int optionKind, int optionValue) {
    sendNetMsg(CS_SALE_SEARCH_TAG{.search_type = searchType, .option_kind = optionKind, .option_value = optionValue});
}

void MarketController::csSalePage(int page) {
    sendNetMsg(CS_SALE_PAGE{.page = page});
}

void MarketController::csSaleSearchItem(const std::vector<int>& itemTids) {
    sendNetMsg(CS_SALE_SEARCH_ITEM{.item_tids = itemTids});
}

void MarketController::csSaleSearchOneItem(int itemTid) {
    // The message takes a list, so the single template is sent as a list of one.
    sendNetMsg(CS_SALE_SEARCH_ONE_ITEM{.item_tids = {itemTid}});
}

void MarketController::csSaleOrder(int order) {
    sendNetMsg(CS_SALE_ORDER{.order = order});
}

void MarketController::csSaleChat(std::int64_t index) {
    sendNetMsg(CS_SALE_CHAT{.index = index});
}

void MarketController::csSaleMyList() {
    sendNetMsg(CS_SALE_MYOWN{});
}

void MarketController::csSaleRecord() {
    sendNetMsg(CS_SALE_RECORD{});
}

void MarketController::csSaleItemMinPrice(int itemTid) {
    sendNetMsg(CS_SALE_ITEM_MIN_PRICE{.item_tid = itemTid});
}

void MarketController::csSaleMyItem(std::int64_t bagItemId, int count, std::int64_t total) {
    // A new listing has no index yet, so one fixed key stands for them all: a second item cannot
    // be put up until the first is answered.
    if (!_listLatch.take(LISTING)) return;
    sendNetMsg(CS_SALE_ADDNEW{.item_id = bagItemId, .count = count, .total = total});
}

void MarketController::csSaleBuy(std::int64_t index) {
    if (!_buyLatches.take(index)) return;
    // The model sends the purchase itself, since it must first note which list the listing was
    // bought from.
    getModel().reqBuyGood(index);
}

void MarketController::csSaleCancel(std::int64_t index) {
    if (!_ownLatches.take(index)) return;
    sendNetMsg(CS_SALE_CANCEL{.index = index});
}

void MarketController::csSaleMyItemAgain(std::int64_t index) {
    // Uses the same key as csSaleCancel, so this is refused while taking down the same listing is
    // still unanswered.
    if (!_ownLatches.take(index)) return;
    sendNetMsg(CS_SALE_ADDOLD{.index = index});
}

// ---- Answers

void MarketController::onSCSaleItemlist(const SC_SALE_ITEMLIST& packet) {
    getModel().updateGoodsList(packet);
}

void MarketController::onSCSaleMyown(const SC_SALE_MYOWN& packet) {
    // The full list replaces whatever was held, so it also settles the operations still waiting on
    // single listings.
    _ownLatches.releaseAll();
    getModel().updateMyOnSaleList(packet.goods);
}

void MarketController::onSCSaleAddnew(const SC_SALE_ADDNEW& packet) {
    // Released before the model reports the new listing, so a window that reacts to the event can
    // already ask isListingPending and get false.
    _listLatch.releaseAll();
    getModel().afterOnSale(packet.good);
}

void MarketController::onSCSaleOpSucc(const SC_SALE_OP_SUCC& packet) {
    MarketModel& model = getModel();
    // One packet answers four operations. Those that hold a latch release it for their index
    // before the model reacts; calling out a listing took none and shows just a tip. An unknown
    // operation is ignored and releases nothing.
    switch (packet.operation) {
        case Operation::Bought: _buyLatches.release(packet.index); return model.afterBuySucc(packet.index);
        case Operation::Called: return TipController::get().showMsgOnNode(lang(text::MarketCalled));
        case Operation::TakenDown: _ownLatches.release(packet.index); return model.afterDownGood(packet.index);
        case Operation::PutUpAgain: _ownLatches.release(packet.index); return model.afterOnSaleAgain(packet.index);
        default: return;
    }
}

void MarketController::onSCSaleRecord(const SC_SALE_RECORD& packet) {
    getModel().initMyDealRecords(packet.records);
}

void MarketController::onSCSaleUpdateRecord(const SC_SALE_UPDATE_RECORD& packet) {
    getModel().addDealRecord(packet.record);
}

void MarketController::onSCSaleItemMinPrice(const SC_SALE_ITEM_MIN_PRICE& packet) {
    // The price is not kept in the model: it goes straight to the listeners, with the template id
    // so that they can tell which item it belongs to.
    fireGlobalEvent(Event::MarketMinPrice{packet.item_tid, packet.min_price});
}
