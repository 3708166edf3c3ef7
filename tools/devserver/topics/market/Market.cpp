#include "devserver/topics/market/Market.h"

#include <algorithm>

#include <fmt/format.h>

#include "devserver/topics/bag/Bag.h"
#include "devserver/topics/bag/SafetyLock.h"
#include "devserver/topics/chat/Chat.h"
#include "devserver/topics/session/Gm.h"
#include "devserver/topics/session/Players.h"
#include "devserver/topics/session/Progress.h"
#include "devserver/topics/session/Purse.h"
#include "platform/base/Numbers.h"
#include "platform/ui/rich/Markup.h"
#include "schema/item_data.h"
#include "texts/common.h"
#include "texts/itemtips.h"
#include "texts/setting.h"
#include "zelgame/bag/model/constData/GetWaySources.h"
#include "zelgame/funcOpen/model/constData/FuncIds.h"
#include "zelgame/global/AttributeConsts.h"
#include "zelgame/market/model/MarketDefine.h"
#include "zelgame/setting/model/constData/SettingDefine.h"

namespace dev {
namespace {

using namespace MarketDefine;

constexpr std::int64_t LISTING_SECONDS = GoodOnSaleTime;
constexpr std::int64_t CALL_SECONDS = GoodCallInterval;
constexpr int CHAT_WORLD_MASK = 1;
constexpr std::int64_t HUNDREDTHS = 100;
constexpr double SAVE_SECONDS = 10;
/// The generated sellers' ids begin so, apart from every player's.
constexpr auto SEEDED_SELLER = "m";

// The texts of the refusals.
constexpr int OWN_LISTING_TEXT = 18251;
constexpr int CANNOT_SELL_TEXT = 60130;
constexpr int WRONG_COUNT_TEXT = 60131;
constexpr int WRONG_TOTAL_TEXT = 60132;
constexpr int TOO_MANY_TEXT = 60133;
constexpr int NOT_YOURS_TEXT = 60134;
constexpr int NOT_EXPIRED_TEXT = 60135;
constexpr int CALL_TOO_SOON_TEXT = 60136;
constexpr int SOLD_OR_GONE_TEXT = 60137;
constexpr int GOLD_SHORT_TEXT = 60138;
constexpr int EXPIRED_TEXT = 60139;

std::int64_t ceilDiv(std::int64_t dividend, std::int64_t divisor) {
    return -floorDiv(-dividend, divisor);
}

// A listing cannot carry an item's time limit, which a buyer would otherwise shed: a timed item is not sold.
bool isSellable(const ItemRecord& item) {
    const auto row = conf(table::item_data).find(item.tid);
    return row && row->market_ftype > 0 && item.is_bind == 0 && item.expired_time == 0;
}

/// What an item is, apart from where and how many it is.
ItemRecord kindOf(ItemRecord item) {
    item.id = 0;
    item.pos = 0;
    item.count = 0;
    item.source = 0;
    item.params.clear();
    return item;
}

/// A listing holds items of one kind that are all alike: whatever a piece carries (its roll, maker, refining and
/// strengthening) goes with it, so pieces that differ in any of it are not listed together, nor is a stack that
/// cannot be sold.
bool isAlike(const ItemRecord& item, const ItemRecord& chosen) {
    return isSellable(item) && kindOf(item) == kindOf(chosen);
}

bool isPiece(const ItemRecord& item, const ItemDataRow& row) {
    return !item.attr_list.empty() || !item.create_name.empty() || row.maxnum <= 1;
}

/// The piece that a listing of pieces hands out, none for a stack. A listing saved before its piece was kept carries
/// only what the pages show.
std::optional<ItemRecord> pieceOf(const MarketListing& listing, const ItemDataRow& row) {
    if (listing.piece) return listing.piece;
    const ItemRecord shown{.tid = listing.tid,
                           .color = row.defaultcolor,
                           .level = row.minlv,
                           .attr_list = listing.record.attr_list,
                           .create_name = listing.record.create_name};
    return isPiece(shown, row) ? std::optional{shown} : std::nullopt;
}

/// Whether the bag can take what a listing hands out: a piece takes a slot of its own, which is not there in a full
/// bag, and one beyond its last slot no window shows. A stack that finds no room goes by mail.
bool hasRoomFor(Character& character, const MarketListing& listing) {
    const auto row = conf(table::item_data).find(listing.tid);
    if (!row || !pieceOf(listing, *row)) return true;
    return Bag::CAPACITY - countOf(Bag::items(character)) >= listing.record.item_num;
}

}  // namespace

Market::Market(Server& server)
    : Topic(server), _store(server.options().dataFolder.empty() ? "" : server.options().dataFolder) {
    server.on(this, &Market::onPanel);
    server.on(this, &Market::onSearchTag);
    server.on(this, &Market::onOrder);
    server.on(this, &Market::onPage);
    server.on(this, &Market::onSearchItem);
    server.on(this, &Market::onSearchOneItem);
    server.on(this, &Market::onMyOwn);
    server.on(this, &Market::onAddNew);
    server.on(this, &Market::onBuy);
    server.on(this, &Market::onCancel);
    server.on(this, &Market::onAddOld);
    server.on(this, &Market::onChat);
    server.on(this, &Market::onRecord);
    server.on(this, &Market::onMinPrice);
    if (server.options().marketListings > 0) seedListings(server.options().marketListings);
    addGmCommands();
}

void Market::onResume(Session& session) {
    sendOwn(session);
    session.send(SC_SALE_RECORD{_store.dealsOf(session.character->id())});
}

void Market::onLeave(Session& session) {
    _queries.erase(&session);
    _found.erase(&session);
}

void Market::update(double dt) {
    if (!_saveInterval.passed(dt, SAVE_SECONDS) || _store.version() == _savedVersion) return;
    _store.save();
    _savedVersion = _store.version();
}

// ---- Pages

const std::vector<Ptr<const MarketListing>>& Market::findFor(const Session& session) {
    Found& found = _found[&session];
    const std::int64_t now = _server.wholeNow();
    if (found.version != _store.version() || found.second != now) {
        found = {_store.version(), now, MarketPages::matching(_store.all(), _queries[&session], now)};
    }
    return found.listings;
}

MarketQuery& Market::changeQuery(const Session& session) {
    _found.erase(&session);
    return _queries[&session];
}

void Market::sendPage(Session& session, int page, int answeredType) {
    const MarketQuery& query = _queries[&session];
    const auto& found = findFor(session);
    const int pages = MarketPages::pageCount(found.size());
    SC_SALE_ITEMLIST answer{.search_type = answeredType,
                            .color = query.color,
                            .level = query.level,
                            .total_page = pages,
                            .cur_page = std::max(page, 1)};
    const std::size_t first = static_cast<std::size_t>(answer.cur_page - 1) * MarketPages::PAGE_SIZE;
    for (std::size_t at = first; at < found.size() && at < first + MarketPages::PAGE_SIZE; ++at)
        answer.goods.push_back(found[at]->record);
    session.send(answer);
}

void Market::onPanel(Session& session, const CS_SALE_PANEL&) {
    changeQuery(session) = {};
    sendPage(session, 1, All);
}

void Market::onSearchTag(Session& session, const CS_SALE_SEARCH_TAG& request) {
    MarketQuery& query = changeQuery(session);
    query.isSearch = false;
    query.searchTids.clear();
    query.searchType = request.search_type;
    if (request.option_kind == ColorType)
        query.color = request.option_value;
    else if (request.option_kind == LevelType)
        query.level = request.option_value;
    else
        query.color = query.level = 0;
    sendPage(session, 1, query.searchType);
}

void Market::onOrder(Session& session, const CS_SALE_ORDER& request) {
    MarketQuery& query = changeQuery(session);
    query.order = request.order;
    sendPage(session, 1, query.isSearch ? InputSearchType : query.searchType);
}

void Market::onPage(Session& session, const CS_SALE_PAGE& request) {
    const MarketQuery& query = _queries[&session];
    sendPage(session, request.page, query.isSearch ? InputSearchType : query.searchType);
}

void Market::onSearchItem(Session& session, const CS_SALE_SEARCH_ITEM& request) {
    MarketQuery& query = changeQuery(session);
    query = {.searchType = SearchResultType,
             .searchTids = {request.item_tids.begin(), request.item_tids.end()},
             .isSearch = true,
             .order = query.order};
    sendPage(session, 1, InputSearchType);
}

void Market::onSearchOneItem(Session& session, const CS_SALE_SEARCH_ONE_ITEM& request) {
    changeQuery(session) = {.searchType = SearchResultType,
                            .searchTids = {request.item_tids.begin(), request.item_tids.end()},
                            .isSearch = true};
    sendPage(session, 1, CallSearchType);
}

// ---- Own listings

void Market::sendOwn(Session& session) {
    SC_SALE_MYOWN own;
    for (const auto& listing : _store.ownedBy(session.character->id())) own.goods.push_back(listing->record);
    session.send(own);
}

void Market::onMyOwn(Session& session, const CS_SALE_MYOWN&) {
    sendOwn(session);
}

// The safety lock guards listing and buying: the client is asked for the password.
bool Market::isLocked(Session& session) {
    return _server.topic<SafetyLock>().stops(session, SettingDefine::SafetyLockType::Market);
}

Ptr<MarketListing> Market::ownListing(Session& session, std::int64_t index) {
    const auto listing = _store.find(index);
    return listing && listing->record.seller_id == session.character->id() ? listing : nullptr;
}

void Market::onAddNew(Session& session, const CS_SALE_ADDNEW& request) {
    if (isLocked(session)) return session.refuse(CS_SALE_ADDNEW::ID, text::LockMustBeOpened);
    // Below the market's level nothing is listed or bought, whatever the client asks.
    if (Progress::refusesClosed(session, FuncOpenDefine::FuncId::Market, CS_SALE_ADDNEW::ID)) return;
    Character& seller = *session.character;
    const auto chosen = Bag::find(seller, request.item_id);
    if (!chosen || !isSellable(*chosen)) return session.refuse(CS_SALE_ADDNEW::ID, CANNOT_SELL_TEXT);
    const int tid = chosen->tid;
    const ItemRecord first = *chosen;
    std::vector<ItemId> stacks{first.id};
    for (const ItemRecord& item : Bag::items(seller)) {
        if (item.id != first.id && isAlike(item, first)) stacks.push_back(item.id);
    }
    std::int64_t held = 0;
    for (const ItemId id : stacks) held += Bag::find(seller, id)->count;
    if (request.count < 1 || request.count > GoodOnSaleMaxNum || request.count > held)
        return session.refuse(CS_SALE_ADDNEW::ID, WRONG_COUNT_TEXT);
    if (request.total < 1 || request.total > GoodOnSaleMaxTotal)
        return session.refuse(CS_SALE_ADDNEW::ID, WRONG_TOTAL_TEXT);
    if (static_cast<int>(_store.ownedBy(seller.id()).size()) >= CanOnSaleGoodNum)
        return session.refuse(CS_SALE_ADDNEW::ID, TOO_MANY_TEXT);

    Bag& bag = _server.topic<Bag>();
    std::int64_t left = request.count;
    for (const ItemId id : stacks) {
        const auto item = Bag::find(seller, id);
        const std::int64_t taken = std::min(left, item->count);
        bag.remove(session, id, taken);
        left -= taken;
        if (left == 0) break;
    }
    MarketListing& listing = _store.add(
        {.record = {.item_tid = std::to_string(tid),
                    .item_num = request.count,
                    .total_money = request.total,
                    .attr_list = first.attr_list,
                    .create_name = first.create_name,
                    .seller_id = seller.id(),
                    .deadline = _server.wholeNow() + LISTING_SECONDS},
         .tid = tid,
         .piece = isPiece(first, *conf(table::item_data).find(tid)) ? std::optional{kindOf(first)} : std::nullopt});
    MarketGoodRecord answer = listing.record;
    answer.deadline = LISTING_SECONDS;
    session.send(SC_SALE_ADDNEW{answer});
}

void Market::onCancel(Session& session, const CS_SALE_CANCEL& request) {
    const auto listing = ownListing(session, request.index);
    if (!listing) return session.refuse(CS_SALE_CANCEL::ID, NOT_YOURS_TEXT);
    if (!hasRoomFor(*session.character, *listing)) return session.refuse(CS_SALE_CANCEL::ID, text::BagIsFull);
    const MarketListing taken = *listing;
    _store.remove(request.index);
    deliver(session, taken, BagDefine::SourceType::MARKET);
    session.send(SC_SALE_OP_SUCC{Operation::TakenDown, request.index});
}

void Market::onAddOld(Session& session, const CS_SALE_ADDOLD& request) {
    const auto listing = ownListing(session, request.index);
    if (!listing) return session.refuse(CS_SALE_ADDOLD::ID, NOT_YOURS_TEXT);
    if (listing->isLive(_server.wholeNow())) return session.refuse(CS_SALE_ADDOLD::ID, NOT_EXPIRED_TEXT);
    listing->record.deadline = _server.wholeNow() + LISTING_SECONDS;
    _store.touch();
    session.send(SC_SALE_OP_SUCC{Operation::PutUpAgain, request.index});
}

void Market::onChat(Session& session, const CS_SALE_CHAT& request) {
    const auto listing = ownListing(session, request.index);
    const std::int64_t now = _server.wholeNow();
    if (!listing) return session.refuse(CS_SALE_CHAT::ID, NOT_YOURS_TEXT);
    if (!listing->isLive(now)) return session.refuse(CS_SALE_CHAT::ID, EXPIRED_TEXT);
    std::int64_t& last = _lastCall[session.character->id()];
    if (last > 0 && now - last < CALL_SECONDS) return session.refuse(CS_SALE_CHAT::ID, CALL_TOO_SOON_TEXT);
    last = now;
    const auto row = conf(table::item_data).find(listing->tid);
    const std::string line =
        fmt::format("{}出售{}×{}，总价{}元宝 {}", zel::escapeMarkup(baseData(*session.character).name), row->name,
                    listing->record.item_num, listing->record.total_money, Chat::marketLink(listing->tid, row->name));
    _server.topic<Chat>().postSystem(line, CHAT_WORLD_MASK, 1);
    session.send(SC_SALE_OP_SUCC{Operation::Called, request.index});
}

// ---- Buying

void Market::deliver(Session& session, const MarketListing& listing, int source) {
    const auto row = conf(table::item_data).find(listing.tid);
    if (!row) return;
    std::optional<ItemRecord> piece = pieceOf(listing, *row);
    if (!piece) {
        _server.topic<Bag>().give(session, {{.tid = listing.tid, .num = listing.record.item_num}}, source);
        return;
    }
    piece->count = 1;
    piece->source = source;
    for (int handed = 0; handed < listing.record.item_num; ++handed) {
        piece->id = ++session.character->number("lastItemId");
        _server.topic<Bag>().put(session, *piece);
    }
}

void Market::recordDeal(const std::string& playerId, int type, const MarketListing& listing) {
    const MarketDealRecord deal{.type = type,
                                .item_tid = listing.record.item_tid,
                                .item_num = listing.record.item_num,
                                .total_money = listing.record.total_money,
                                .attr_list = listing.record.attr_list,
                                .create_name = listing.record.create_name,
                                .time = _server.wholeNow()};
    _store.addDeal(playerId, deal);
    if (const auto character = _server.characters().find(playerId)) {
        if (const auto session = _server.playerOf(character->id())) session->send(SC_SALE_UPDATE_RECORD{deal});
    }
}

void Market::onBuy(Session& session, const CS_SALE_BUY& request) {
    if (isLocked(session)) return session.refuse(CS_SALE_BUY::ID, text::LockMustBeOpened);
    if (Progress::refusesClosed(session, FuncOpenDefine::FuncId::Market, CS_SALE_BUY::ID)) return;
    const auto found = _store.find(request.index);
    if (!found || !found->isLive(_server.wholeNow())) return session.refuse(CS_SALE_BUY::ID, SOLD_OR_GONE_TEXT);
    if (found->record.seller_id == session.character->id()) return session.refuse(CS_SALE_BUY::ID, OWN_LISTING_TEXT);
    if (!hasRoomFor(*session.character, *found)) return session.refuse(CS_SALE_BUY::ID, text::BagIsFull);
    const MarketListing listing = *found;
    Purse& purse = _server.topic<Purse>();
    if (!purse.pay(session, {{AttributeConsts::UPDATE_GOLD, listing.record.total_money}}, {}, 0))
        return session.refuse(CS_SALE_BUY::ID, GOLD_SHORT_TEXT);
    _store.remove(request.index);
    deliver(session, listing, BagDefine::SourceType::MARKET);
    const auto seller = _server.characters().find(listing.record.seller_id);
    const auto sellerSession = seller ? _server.playerOf(seller->id()) : nullptr;
    if (seller) purse.add(*seller, sellerSession, AttributeConsts::UPDATE_GOLD, listing.record.total_money);
    recordDeal(session.character->id(), DealBuy, listing);
    recordDeal(listing.record.seller_id, DealSale, listing);
    session.send(SC_SALE_OP_SUCC{Operation::Bought, request.index});
    if (sellerSession) sendOwn(*sellerSession);
}

void Market::onRecord(Session& session, const CS_SALE_RECORD&) {
    session.send(SC_SALE_RECORD{_store.dealsOf(session.character->id())});
}

void Market::onMinPrice(Session& session, const CS_SALE_ITEM_MIN_PRICE& request) {
    std::int64_t lowest = 0;
    const std::int64_t now = _server.wholeNow();
    for (const MarketListing& listing : _store.all()) {
        if (listing.tid != request.item_tid || !listing.isLive(now) || listing.record.item_num <= 0) continue;
        const std::int64_t unit = ceilDiv(listing.record.total_money * HUNDREDTHS, listing.record.item_num);
        if (lowest == 0 || unit < lowest) lowest = unit;
    }
    session.send(SC_SALE_ITEM_MIN_PRICE{request.item_tid, lowest});
}

// ---- Seeding

void Market::seedListings(int count) {
    std::vector<Ptr<const ItemDataRow>> sellable;
    for (const ItemDataRow& row : conf(table::item_data)) {
        if (row.market_ftype > 0) sellable.push_back(&row);
    }
    if (sellable.empty()) return;
    Random& random = _server.random();
    const std::int64_t now = _server.wholeNow();
    for (int at = 0; at < count; ++at) {
        const ItemDataRow& row = *random.pick(sellable);
        const int num = row.maxnum > 1 ? random.between(1, 50) : 1;
        _store.add({.record = {.item_tid = std::to_string(row.id),
                               .item_num = num,
                               .total_money = random.between(num, std::min<int>(num * 200, GoodOnSaleMaxTotal)),
                               .seller_id = fmt::format("{}{}", SEEDED_SELLER, at % 97),
                               .deadline = now + random.between(600, static_cast<int>(LISTING_SECONDS))},
                    .tid = row.id});
    }
}

void Market::addGmCommands() {
    _server.topic<Gm>().add("市场", "生成市场商品", "marketseed 50",
                            [this](Session&, const Gm::Arguments& arguments) { seedListings(arguments.get(0, 50)); });
}

}  // namespace dev
