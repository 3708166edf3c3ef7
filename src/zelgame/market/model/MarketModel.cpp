/*
 * Holds the market's state: the current query, the goods it brought, the player's own listings and
 * the deal records. A change of the query empties the goods and sends a request through the
 * controller; the answer is stored under the query's key and announced by an event, from which the
 * windows redraw. Records with a template the client does not know are dropped before they are
 * stored. Two timers run beside this, one for the time left on own listings and one for the wait
 * between calls.
 */
#include "zelgame/market/model/MarketModel.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/GameMode.h"
#include "core/base/EventBus.h"
#include "core/net/Net.h"
#include "core/ui/UI.h"
#include "core/utils/Lang.h"
#include "protocol/PropsProtocol.h"
#include "schema/item_data.h"
#include "schema/item_trade.h"
#include "texts/market.h"
#include "zelgame/bag/BagController.h"
#include "zelgame/bag/BagEvents.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/bag/model/constData/BagDefine.h"
#include "zelgame/common/KnownItem.h"
#include "zelgame/funcOpen/FuncOpenController.h"
#include "zelgame/funcOpen/model/FuncOpenModel.h"
#include "zelgame/funcOpen/model/constData/FuncIds.h"
#include "zelgame/global/GameData.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/market/MarketController.h"
#include "zelgame/market/MarketEvents.h"
#include "zelgame/market/model/MarketPrices.h"
#include "zelgame/market/view/MarketView.h"
#include "zelgame/pet/PetGrowthEvents.h"
#include "zelgame/tip/TipController.h"

namespace {

using namespace MarketDefine;

constexpr double SECOND = 1;
constexpr const char* NO_SELECT_TAB = "noSelectTab";

MarketController& requests() {
    return MarketController::get();
}

void tell(const std::string& message) {
    TipController::get().showMsgOnNode(message);
}

// Offers the choices other than the current one: with colour 2 chosen, the list is 0, 1, 3, 4, 5.
template <std::size_t N>
std::vector<int> optionsWithout(const std::array<int, N>& options, int current) {
    std::vector<int> values;
    std::ranges::copy_if(options, std::back_inserter(values), [current](int value) { return value != current; });
    return values;
}

}  // namespace

// Filters at the entrance, so code further on can look up the template of a stored listing. The
// order of the server is kept.
std::vector<MarketGoodRecord> knownGoods(const std::vector<MarketGoodRecord>& goods) {
    std::vector<MarketGoodRecord> known;
    for (const MarketGoodRecord& good : goods) {
        if (knownItemTid(good.item_tid, "a market listing")) known.push_back(good);
    }
    return known;
}

std::vector<MarketDealRecord> knownDeals(const std::vector<MarketDealRecord>& records) {
    std::vector<MarketDealRecord> known;
    for (const MarketDealRecord& record : records) {
        if (knownItemTid(record.item_tid, "a market deal record")) known.push_back(record);
    }
    return known;
}

int marketTid(const std::string& itemTid) {
    // Text that does not parse as an integer gives 0.
    return static_cast<int>(parseInteger(itemTid).value_or(0));
}

MarketModel::MarketModel() {
    collectSalableGoods();
    startCountdown();
}

MarketModel::~MarketModel() {
    // The timers' callbacks use this model, so they must end before it does.
    game().timer().killTimer(_countdownTimer);
    game().timer().killTimer(_callTimer);
}

void MarketModel::reset() {
    // The old countdown has to go before startCountdown sets a new one, or two timers would take
    // time off the own listings.
    game().timer().killTimer(_countdownTimer);
    game().timer().killTimer(_callTimer);
    _callTimer = 0;
    _callCd = 0;
    resetData();
    _own.clear();
    _records.clear();
    _saveSearchType.reset();
    startCountdown();
    collectSalableGoods();
}

// ---- Categories and filters

std::vector<Ptr<const MarketDataRow>> MarketModel::getTabListData() const {
    std::vector<Ptr<const MarketDataRow>> rows;
    // The rows are pointers into the configuration table, not copies; those with an equal sort
    // value keep the table's order.
    for (const MarketDataRow& row : conf(table::market_data)) rows.push_back(&row);
    std::ranges::stable_sort(rows, {}, [](Ptr<const MarketDataRow> row) { return row->sort; });
    return rows;
}

int MarketModel::getIndexById(int categoryId) const {
    // Both -1 and an id that is not in the table lead to the first tab, position 0.
    if (categoryId == -1) return 0;
    const auto rows = getTabListData();
    const auto found = std::ranges::find(rows, categoryId, [](Ptr<const MarketDataRow> row) { return row->id; });
    return found == rows.end() ? 0 : static_cast<int>(found - rows.begin());
}

std::vector<MarketSubCategory> MarketModel::getSubTabListData(int categoryId) const {
    const auto row = conf(table::market_data).find(categoryId);
    return row ? row->ftype : std::vector<MarketSubCategory>{};
}

int MarketModel::getSubTabSearchType(int categoryId, int position) const {
    const auto subTabs = getSubTabListData(categoryId);
    // Positions count from 1. With four sub-tabs, 1 to 4 are valid, and 0 or 5 gives search type
    // 0.
    return position >= 1 && position <= static_cast<int>(subTabs.size()) ? nth(subTabs, position).searchType : 0;
}

std::string MarketModel::getColorName(int color) {
    return color == 0 ? lang(text::MarketAllColors) : BagDefine::ItemColorToStr(color);
}

std::string MarketModel::getLevelName(int value, int categoryId) {
    // In this category the second filter counts rebirths instead of levels, here as in
    // getLevelOptions.
    if (categoryId == RebornEquip) return getRebornName(value);
    return value == 0 ? lang(text::MarketAllLevels) : lang(text::MarketLevelOption, value);
}

std::string MarketModel::getRebornName(int value) {
    if (value == 0) return fmt::format("<font align='center'>{}</font>", lang(text::MarketAllReborns));
    return lang(text::RebornCountOption, value);
}

std::vector<int> MarketModel::getColorOptions() const {
    return optionsWithout(ColorOptions, _query.color);
}

std::vector<int> MarketModel::getLevelOptions(int categoryId) const {
    return categoryId == RebornEquip ? optionsWithout(RebornOptions, _query.level)
                                     : optionsWithout(LevelOptions, _query.level);
}

// ---- The query

void MarketModel::resetData() {
    _query = {};
    emptyGoods();
}

void MarketModel::emptyGoods() {
    _pages.clear();
}

void MarketModel::reqOpenMarketData() {
    // The query goes back to its defaults before the request, so the answer is compared with a
    // fresh query and not with the last one.
    resetData();
    requests().csOpenMarket();
}

void MarketModel::switchSubTab(int searchType, int color, int level) {
    // Choosing the sub-tab already shown keeps its goods and asks nothing.
    if (searchType == _query.searchType) return;
    emptyGoods();
    _query.searchType = searchType;
    _query.color = color;
    _query.level = level;
    requests().csSaleSearchTag(searchType, NoOption, 0);
}

void MarketModel::switchOption(int kind, int value) {
    int& stored = kind == ColorType ? _query.color : _query.level;
    // For an unknown kind the reference above points at the level, so this check must stay before
    // the exchange that writes through it.
    if (kind != ColorType && kind != LevelType) return;
    // The exchange stores the new value and returns the old one; if they are equal, nothing
    // changed and no request goes out.
    if (std::exchange(stored, value) == value) return;
    emptyGoods();
    requests().csSaleSearchTag(_query.searchType, kind, value);
}

void MarketModel::switchOrderType(int order) {
    if (order == _query.orderType) return;
    emptyGoods();
    // The message carries the order alone, without search type or filter.
    _query.orderType = order;
    requests().csSaleOrder(order);
}

void MarketModel::reqCurSearchType() {
    emptyGoods();
    // A request has room for one option, and colour goes first: with colour 3 and level 40 stored,
    // colour 3 is sent.
    if (_query.color > 0) return requests().csSaleSearchTag(_query.searchType, ColorType, _query.color);
    if (_query.level > 0) return requests().csSaleSearchTag(_query.searchType, LevelType, _query.level);
    requests().csSaleSearchTag(_query.searchType, NoOption, 0);
}

// Sets the query without clearing goods or sending a request. A missing search type or order keeps
// the old one, while colour and level are overwritten in either case.
void MarketModel::setCurTypeInfo(std::optional<int> searchType, std::optional<int> order, int color, int level) {
    if (searchType) _query.searchType = *searchType;
    if (order) _query.orderType = *order;
    _query.color = color;
    _query.level = level;
}

std::vector<int> MarketModel::getSearchedItemIds(std::string_view text) const {
    std::vector<int> found;
    for (const int tid : _salableGoods) {
        const auto row = conf(table::item_data).find(tid);
        // Matches any part of the name, byte for byte, so upper and lower case differ. An empty
        // text matches every salable item that has a row.
        if (row && row->name.find(text) != std::string::npos) found.push_back(tid);
    }
    return found;
}

void MarketModel::reqSearchGoods(const std::vector<int>& itemTids) {
    emptyGoods();
    requests().csSaleSearchItem(itemTids);
}

void MarketModel::tryToOpenMarketBySearch(int itemTid) {
    // A locked market gives a tip with the level it needs, and the goods on show stay as they are.
    if (!FuncOpenController::get().isFuncOpen(FuncOpenDefine::FuncId::Market)) {
        const int level = FuncOpenController::getModel().getFuncOpenLevel(FuncOpenDefine::FuncId::Market);
        return tell(lang(text::MarketLockedLevel, level));
    }
    emptyGoods();
    // The window is not opened here: that waits for the answer in storeLinkGoods, which may find
    // the item sold out.
    requests().csSaleSearchOneItem(itemTid);
}

// ---- Goods

const MarketGoodsList& MarketModel::getCurTypeGoodDatas() {
    // The list is created empty if there is none, so callers get a valid reference. It must not be
    // kept across emptyGoods, which destroys the lists.
    return _pages.goodsOf(_query.key());
}

void MarketModel::updateGoodsList(const SC_SALE_ITEMLIST& packet) {
    // Answers to a market link are sorted out first, because they bring their own query instead of
    // matching the current one.
    if (packet.search_type == CallSearchType) return storeLinkGoods(packet);
    // Drops an answer that does not fit the current query, such as a late one that arrives after
    // the player has moved to another tab.
    if (!_query.isAnsweredBy(packet.search_type, packet.color, packet.level)) return;
    _pages.store(_query.key(), knownGoods(packet.goods), {packet.total_page, packet.cur_page});
    fireGlobalEvent(Event::MarketUpdateGoodsList{packet.cur_page <= 1});
}

void MarketModel::storeLinkGoods(const SC_SALE_ITEMLIST& packet) {
    const auto goods = knownGoods(packet.goods);
    // With nothing to show, the query stays as it was and no window opens.
    if (goods.empty()) return tell(lang(text::MarketLinkSoldOut));
    // The query turns to the search results before the window opens, so the window finds query and
    // goods already in agreement.
    _query = {.searchType = SearchResultType, .orderType = TotalPriceASC};
    emptyGoods();
    _pages.store(SearchResultType, goods, {packet.total_page, packet.cur_page});
    game().ui().open<MarketView>(std::string(NO_SELECT_TAB));
}

void MarketModel::tryToReqDataWhenScrolling(int /*first*/, int last) {
    const auto info = _pages.infoOf(_query.key());
    const auto& goods = getCurTypeGoodDatas();
    // Without page info no answer has arrived yet, and on the last page there is nothing more to
    // ask for.
    if (!info || goods.empty() || info->curPageNum >= info->totalPageNum) return;
    // Rows count from 0. With 20 goods and row 16 last in view, 20 - 1 - 16 = 3 rows remain and
    // the next page is requested; at row 15 four remain and it is not.
    if (static_cast<int>(goods.size()) - 1 - last <= ItemNumLeft) {
        requests().csSalePage(info->curPageNum + 1);
    }
}

void MarketModel::reqBuyGood(std::int64_t index) {
    // The player may change the query before the answer comes, so the list he bought from is noted
    // now.
    _saveSearchType = _query.key();
    sendNetMsg(CS_SALE_BUY{.index = index});
}

// Takes the listing out of the list noted at the purchase. The goods are redrawn if that list is
// still the current one, while the tip appears in either case.
void MarketModel::afterBuySucc(std::int64_t index) {
    const int key = _saveSearchType.value_or(_query.key());
    _pages.remove(key, index);
    if (key == _query.key()) fireGlobalEvent(Event::MarketUpdateGoodsList{});
    tell(lang(text::MarketBought));
}

std::string MarketModel::getFloatPrice(std::int64_t total, std::int64_t count) {
    return MarketPrices::unitPriceText(total, count);
}

// ---- Selling

bool MarketModel::isSellable(int itemTid, bool isBound) {
    const auto row = conf(table::item_data).find(itemTid);
    // The template must exist and have a positive market type, and the item must not be bound.
    return row && row->market_ftype > 0 && !isBound;
}

ItemList MarketModel::getCanSaleItems() const {
    ItemList items;
    for (const Item& item : BagController::getModel().getItemByTab(BagDefine::BagType::BAG, BagDefine::BagTab::ALL)) {
        if (isSellable(item->getTid(), item->ifBind())) items.push_back(item);
    }
    return items;
}

// Tells the sale window whether a change in the bag concerns it: one sellable item among those
// updated or removed is enough. The refresh may come without a packet, and the removed list may
// hold empty entries.
bool MarketModel::checkIsNeedRefreshMyScaleItems(const BagRefreshInfo& refresh) const {
    if (refresh.packet) {
        for (const ItemRecord& unit : refresh.packet->updates) {
            if (isSellable(unit.tid, unit.is_bind != 0)) return true;
        }
    }
    return std::ranges::any_of(refresh.delList,
                               [](const Item& item) { return item && isSellable(item->getTid(), item->ifBind()); });
}

// Gathered once and kept, so a name search goes through the salable templates and not the whole
// item table.
void MarketModel::collectSalableGoods() {
    _salableGoods.clear();
    for (const ItemDataRow& row : conf(table::item_data)) {
        if (row.market_ftype > 0) _salableGoods.push_back(row.id);
    }
}

// ---- Own listings

void MarketModel::updateMyOnSaleList(const std::vector<MarketGoodRecord>& goods) {
    _own.replace(knownGoods(goods), GameData::get().getServerTime());
    // Must follow the replacement, because it compares the goods on show with the new own list.
    dropOwnGoodsNoLongerListed();
    fireGlobalEvent(Event::MarketUpdateMyGoodList{});
    fireGlobalEvent(Event::MarketEnterIconRed{});
}

// A listing of the player's own that was sold leaves the goods shown with his list, as a bought one leaves the buyer's.
void MarketModel::dropOwnGoodsNoLongerListed() {
    const std::string& playerId = MainPlayData::get().playerId;
    // If the own list now holds 5 and 8, and the goods on show include the player's 5 and 6, then
    // 6 goes. Listings of other sellers stay, and lists under other keys are not touched.
    const bool dropped = _pages.removeIf(_query.key(), [&](const MarketGoodRecord& good) {
        return good.seller_id == playerId && !_own.find(good.index);
    });
    if (dropped) fireGlobalEvent(Event::MarketUpdateGoodsList{});
}

void MarketModel::afterOnSale(const MarketGoodRecord& good) {
    const auto tid = knownItemTid(good.item_tid, "a new market listing");
    // An unknown template ends here with no event; the lookup of the item's type below relies on
    // that.
    if (!tid) return;
    _own.addFirst(good);
    fireGlobalEvent(Event::MarketOnSale{good});
    if (conf(table::item_data).find(*tid)->type == BagDefine::ItemType::PetEquip)
        fireGlobalEvent(Event::PetEquipSell{});
}

void MarketModel::afterDownGood(std::int64_t index) {
    const auto position = _own.remove(index);
    // A listing that is not held has no row to remove, so the windows hear nothing.
    if (!position) return;
    fireGlobalEvent(Event::MarketDownGood{*position});
    fireGlobalEvent(Event::MarketEnterIconRed{});
}

void MarketModel::afterOnSaleAgain(std::int64_t index) {
    // Fired even if the listing was not held; the position in the event then tells the listeners
    // so.
    fireGlobalEvent(Event::MarketOnSaleAgain{_own.putUpAgain(index)});
    fireGlobalEvent(Event::MarketEnterIconRed{});
}

void MarketModel::startCountdown() {
    _countdownTimer = game().timer().setTimer(SECOND, {this, [this](double seconds) { onCountdown(seconds); }});
}

// A long frame or a paused game passes several seconds at once; what is left of a second waits for the next call.
void MarketModel::onCountdown(double seconds) {
    _countdownCarry += seconds;
    // With 0.4 carried over and 2.7 passed, the sum is 3.1: three seconds are counted and 0.1 is
    // kept.
    const auto whole = static_cast<std::int64_t>(_countdownCarry);
    if (whole <= 0) return;
    _countdownCarry -= static_cast<double>(whole);
    // Several listings can run out in one step, and each is reported on its own.
    for (const MarketGoodRecord& good : _own.tick(whole)) {
        fireGlobalEvent(Event::MarketGoodOverdue{good});
        fireGlobalEvent(Event::MarketEnterIconRed{});
    }
}

void MarketModel::reqCallGood(std::int64_t index) {
    // The wait is shared by all listings: after calling out one, another is refused too, with a
    // tip that names the seconds left.
    if (_callCd > 0) return tell(lang(text::MarketCallCooldown, _callCd));
    _callCd = GoodCallInterval;
    // Ends any earlier timer first, so the wait is not counted down by two at once.
    game().timer().killTimer(_callTimer);
    _callTimer = game().timer().setTimer(SECOND, {this, [this](double) { onCallCountdown(); }});
    requests().csSaleChat(index);
}

void MarketModel::onCallCountdown() {
    // Takes off one per call, so from 30 the wait ends at the thirtieth call, and the timer then
    // stops itself.
    if (--_callCd > 0) return;
    _callCd = 0;
    game().timer().killTimer(std::exchange(_callTimer, 0));
}

// ---- Deal records

void MarketModel::initMyDealRecords(const std::vector<MarketDealRecord>& records) {
    // No event goes out here; the records' own refresh flag tells the window that the whole list
    // is new.
    _records.replace(knownDeals(records));
}

void MarketModel::addDealRecord(const MarketDealRecord& record) {
    // The same filter as for the full list, so a record with an unknown template does not get in
    // singly either.
    if (!knownItemTid(record.item_tid, "a market deal record")) return;
    _records.addFirst(record);
    fireGlobalEvent(Event::MarketDealRecordsUpdate{});
}
