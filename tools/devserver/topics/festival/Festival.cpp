/*
 * Runs the festival's shops and sends the state of its tabs to the client. The goods, exchange
 * rows, discounts and firework awards are tables shared by all characters, while what each has
 * bought or exchanged lies in character numbers keyed by row index. Replies to the client are
 * copies of the tables with those numbers filled in. OperateActivities decides which tabs run, and
 * purchases go through the Purse and the Bag before their counts rise. Signals from combat, purse,
 * bag and accounts feed the festival's progress.
 */
#include "devserver/topics/festival/Festival.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "devserver/topics/bag/Bag.h"
#include "devserver/topics/chat/Chat.h"
#include "devserver/topics/festival/FestivalWheel.h"
#include "devserver/topics/operate/OperateActivities.h"
#include "devserver/topics/session/Accounts.h"
#include "devserver/topics/session/Gm.h"
#include "devserver/topics/session/Players.h"
#include "devserver/topics/session/Purse.h"
#include "devserver/topics/world/Combat.h"
#include "platform/base/Numbers.h"
#include "platform/ui/rich/Markup.h"
#include "schema/item_data.h"
#include "zelgame/bag/model/constData/GetWaySources.h"
#include "zelgame/global/AttributeConsts.h"
#include "zelgame/newYearActivity/model/FestivalMall.h"
#include "zelgame/newYearActivity/model/constData/NewYearActivityDefine.h"
#include "zelgame/operateactivity/model/constData/OperateActivityDefine.h"

namespace dev {
namespace {

using namespace OperateActivityDefine;

/// Texts of the refusals.
constexpr int BOUGHT_OUT = 32150;
constexpr int SHORT_OF_MONEY = 23;
/// The exchange materials.
constexpr int KIT_BOUND = 32330001;
// The two materials are separate templates, and a cost also asks for the right binding, so one
// kind cannot stand in for the other.
constexpr int KIT_FREE = 32330002;
constexpr int SHORT_OF_ITEMS = 13;
constexpr int EXCHANGE_SOURCE = BagDefine::SourceType::USE;
/// The system channel's display in the chat strip.
constexpr int CHAT_STRIP = 1;

// The count belongs to the index, not to the goods: an entry that keeps its index through a reload
// keeps its count, and a new entry reusing an index inherits the old one.
std::string boughtKey(int index) {
    return fmt::format("festival/mall/{}", index);
}

// A prefix of its own keeps exchange row 3 apart from mall entry 3.
std::string exchangedKey(int index) {
    return fmt::format("festival/exchange/{}", index);
}

}  // namespace

Festival::Festival(Server& server) : Topic(server) {
    load();
    server.on(this, &Festival::onMallBuy);
    server.on(this, &Festival::onExchange);
    server.on(this, &Festival::onDraw);
    server.on(this, &Festival::onDrawAward);
    server.on(this, &Festival::onDrawLog);
    server.on(this, &Festival::onShowPool);
    server.on(this, &Festival::onDiscountChoose);
    server.on(this, &Festival::onDiscountBuy);
    server.on(this, &Festival::onRevelryClaim);
    server.on(this, &Festival::onRevelryBarClaim);
    // Kills count only while the revelry record runs. The level is not asked, so they also add up
    // for characters who cannot open the tab yet.
    server.topic<Combat>().monsterKilled.connect(
        {this, [this](Session& session, Actor&) {
             if (_server.topic<OperateActivities>().openRecord(TypeFestivalRevelry))
                 ++session.character->number("festival/revelry/kills");
         }});
    server.topic<Purse>().spent.connect({this, &Festival::onGoldSpent});
    server.topic<Bag>().used.connect({this, &Festival::onUsed});
    // Forgets what the character was told earlier, since a newly entered client needs the
    // achievement rows again.
    server.topic<Accounts>().entered.connect(
        {this, [this](Session& session) { _revelryRowsTold.erase(session.character->id()); }});
    // A change in the running festivals reaches everyone online at once, without a new login.
    server.topic<OperateActivities>().festivalChanged.connect({this, [this] {
                                                                   for (const Ptr<Session>& player : _server.players())
                                                                       sendOpenTabs(*player);
                                                               }});
    addGmCommands();
}

void Festival::addGmCommands() {
    auto& gm = _server.topic<Gm>();
    // Here and below, the second value given to get stands in when the argument is left out.
    gm.add("节日", "获得节日积分", "festivalpoints 1000", [this](Session& session, const Gm::Arguments& arguments) {
        _server.topic<Players>().add(session, AttributeConsts::FESTIVAL_SHOP_SCORE, arguments.get(0, 1000));
    });
    gm.add("节日", "获得两种烟花各若干", "fireworks 3", [this](Session& session, const Gm::Arguments& arguments) {
        for (const int tid : {NewYearActivityDefine::fireTid_one, NewYearActivityDefine::fireTid_two})
            _server.topic<Bag>().give(session, tid, arguments.get(0, 3));
    });
    // Gives both kinds in equal number, the first one bound, so that costs of either binding can
    // be tried.
    gm.add("节日", "获得节日兑换材料（绑定与不绑定）", "festivalkit 10",
           [this](Session& session, const Gm::Arguments& arguments) {
               const std::int64_t count = arguments.get(0, 10);
               _server.topic<Bag>().give(session,
                                         {{.tid = KIT_BOUND, .num = count, .bind = 1}, {.tid = KIT_FREE, .num = count}},
                                         BagDefine::SourceType::GM);
           });
    gm.add("节日", "获得翻牌次数", "festivaldraws 5", [this](Session& session, const Gm::Arguments& arguments) {
        session.character->number("festival/draws") += arguments.get(0, 5);
        session.send(drawPanelOf(*session.character));
    });
    gm.add("节日", "翻牌重新洗牌", "festivaldeal", [this](Session& session, const Gm::Arguments&) {
        dealCards(*session.character);
        session.send(drawPanelOf(*session.character));
    });
    // The first argument picks the kind of progress and the second the amount: "revelry 6 3" adds
    // 3 to "festival/revelry/add/6". The added amount has a number of its own, apart from the
    // counted kills.
    gm.add("节日", "全民狂欢：某类进度增加若干（20 击杀怪物）", "revelry 6 3",
           [this](Session& session, const Gm::Arguments& arguments) {
               session.character->number(fmt::format("festival/revelry/add/{}", arguments.get(0, 6))) +=
                   arguments.get(1, 1);
               sendRevelryChanges();
           });
    // Everyone online gets the tabs again, because their clients still show the rows from before
    // the reload.
    gm.add("节日", "重读节日活动文件", "festivalreload", [this](Session&, const Gm::Arguments&) {
        load();
        for (const Ptr<Session>& player : _server.players()) sendOpenTabs(*player);
    });
    gm.add("节日", "重置自己的节日活动", "festivalreset",
           [this](Session& session, const Gm::Arguments&) { reset(session); });
}

void Festival::onEntry(Session& session) {
    sendOpenTabs(session);
}

// Stricter than openRecord: the character's level counts too. Requests that spend or give
// something must ask this, while sending a tab asks only for the record.
bool Festival::isOpen(Session& session, int type) const {
    return _server.topic<OperateActivities>().isFestivalOpen(type, baseData(session).level);
}

// Sent while the record runs, whatever the character's level: the client keeps it until the tab opens to it.
void Festival::sendOpenTabs(Session& session) {
    const auto& operating = _server.topic<OperateActivities>();
    if (operating.openRecord(TypeFestivalShop)) session.send(SC_SEND_SHOP_INFO{.list = mallOf(*session.character)});
    if (operating.openRecord(TypeFestivalDraw)) session.send(drawPanelOf(*session.character));
    // The cart goes along with the goods, so that choices made earlier appear again.
    if (operating.openRecord(TypeFestivalDiscount)) {
        session.send(SC_DISCOUNT_SHOP_INFO{.goods = discountOf(*session.character), .tiers = _discountTiers});
        session.send(session.character->kept<SC_DISCOUNT_SHOP_CART>());
    }
    if (operating.openRecord(TypeFestivalRevelry)) {
        // Stores the current reading and compares the one stored before. The achievement rows
        // therefore go out once per reading, and later sends at the same reading carry only the
        // progress.
        if (std::exchange(_revelryRowsTold[session.character->id()], _revelryReading) != _revelryReading) {
            std::vector<RevelryAchieveRow> rows;
            for (const RevelryRow& each : _revelryRows) rows.push_back(each.row);
            session.send(SC_AA_REVELRY_ACHIEVE_CFG{.rows = rows, .acc_awards = _revelryAwards});
        }
        // The kept message is replaced before it is sent, so the stored progress is the one the
        // client last received from here.
        session.character->kept<SC_AA_REVELRY_ACHIEVE>() = revelryOf(*session.character);
        session.send(session.character->kept<SC_AA_REVELRY_ACHIEVE>());
    }
    if (operating.openRecord(TypeFestivalExchange))
        session.send(SC_AA_EXCHANGE_INFO{.rows = exchangeOf(*session.character)});
}

// Works on a copy, because the table's entry is shared and must not take on one character's count.
FestivalShopItem Festival::entryFor(Character& character, const FestivalShopItem& entry) const {
    FestivalShopItem mine = entry;
    mine.buy_times = static_cast<int>(character.number(boughtKey(entry.index)));
    return mine;
}

std::vector<FestivalShopItem> Festival::mallOf(Character& character) const {
    std::vector<FestivalShopItem> list;
    for (const FestivalShopItem& entry : _mall) list.push_back(entryFor(character, entry));
    return list;
}

// Buys one lot per request. The refusals come before the payment, and the count rises only after
// it.
void Festival::onMallBuy(Session& session, const CS_FESIVAL_SHOP_BUY& request) {
    constexpr int ID = CS_FESIVAL_SHOP_BUY::ID;
    if (!isOpen(session, TypeFestivalShop)) return session.refuse(ID, NOT_OPEN);
    const auto found = std::ranges::find(_mall, request.index, &FestivalShopItem::index);
    if (found == _mall.end()) return session.refuse(ID, NOT_OPEN);
    Character& character = *session.character;
    // A limit of 0 blocks the entry entirely, unlike the exchange, where 0 means no limit.
    if (character.number(boughtKey(found->index)) >= found->limit_times) return session.refuse(ID, BOUGHT_OUT);
    // Festival points pay for entries of the points type; every other price type costs gold.
    const int attribute = found->price_type == FestivalMall::PRICE_POINTS ? AttributeConsts::FESTIVAL_SHOP_SCORE
                                                                          : AttributeConsts::UPDATE_GOLD;
    const Purse::Price price{.attribute = attribute, .amount = found->new_price};
    const RewardRecord goods{.tid = found->item_tid, .num = found->num};
    // Price and goods go to the purse in one call, so a failed payment ends the purchase before
    // anything is counted.
    if (!_server.topic<Purse>().pay(session, {price}, {goods}, BagDefine::SourceType::MALL))
        return session.refuse(ID, SHORT_OF_MONEY);
    ++character.number(boughtKey(found->index));
    // Sends only the changed entry, with its new count, instead of the whole mall.
    session.send(SC_UPDATE_SHOP_INFO{.list = {entryFor(character, *found)}});
}

// Fills the character's counts into a copy of the rows and leaves the shared table untouched.
std::vector<FestivalExchangeRow> Festival::exchangeOf(Character& character) const {
    std::vector<FestivalExchangeRow> rows = _exchange;
    for (FestivalExchangeRow& row : rows)
        row.exchange_times = static_cast<int>(character.number(exchangedKey(row.index)));
    return rows;
}

// The one rule for which stacks may pay; holding and takeCost both use it, so that what was
// counted is also what is taken. An expiry of 0 means none, and a stack whose time equals the
// present second has already expired.
bool Festival::paysFor(const ItemRecord& item, const RewardRecord& cost) const {
    const bool isExpired = item.expired_time != 0 && item.expired_time <= _server.wholeNow();
    return item.tid == cost.tid && item.is_bind == cost.bind && !isExpired;
}

// Currencies are counted by the bag as a whole, since binding and expiry apply only to item
// stacks.
std::int64_t Festival::holding(Session& session, const RewardRecord& cost) const {
    if (Bag::isCurrency(cost.tid)) return _server.topic<Bag>().count(session, cost.tid);
    std::int64_t held = 0;
    for (const ItemRecord& item : Bag::items(*session.character)) {
        if (paysFor(item, cost)) held += item.count;
    }
    return held;
}

// Only the stacks that the holding counted pay: an expired stack of the template is left where it is.
bool Festival::takeCost(Session& session, const RewardRecord& cost, std::int64_t count) {
    if (Bag::isCurrency(cost.tid)) return _server.topic<Bag>().take(session, cost.tid, count);
    std::int64_t left = count;
    // The stacks are noted first and removed after the loop, so that the list is not changed while
    // it is walked. It also means that a shortage takes nothing. A cost of 5 from stacks of 3 and
    // 4 notes 3 and 2.
    std::vector<std::pair<ItemId, std::int64_t>> takes;
    for (const ItemRecord& item : Bag::items(*session.character)) {
        if (left == 0) break;
        if (!paysFor(item, cost)) continue;
        const std::int64_t taken = std::min(left, item.count);
        takes.emplace_back(item.id, taken);
        left -= taken;
    }
    if (left > 0) return false;
    for (const auto& [id, taken] : takes) _server.topic<Bag>().remove(session, id, taken);
    return true;
}

// Costs of no count are never missing; the client shows them and takes none.
void Festival::onExchange(Session& session, const CS_AA_EXCHANGE& request) {
    constexpr int ID = CS_AA_EXCHANGE::ID;
    if (!isOpen(session, TypeFestivalExchange)) return session.refuse(ID, NOT_OPEN);
    const auto row = std::ranges::find(_exchange, request.index, &FestivalExchangeRow::index);
    // A count of zero or less is refused here; a negative one would turn the costs negative and
    // lower the number of exchanges done.
    if (row == _exchange.end() || request.times <= 0) return session.refuse(ID, NOT_OPEN);
    // A reference to the stored number: the addition at the end is what saves the exchange.
    std::int64_t& done = session.character->number(exchangedKey(row->index));
    // The request is refused as a whole, not cut down: with 8 of 10 done, asking for 3 fails
    // although 2 are left. A maximum of 0 sets no limit.
    if (row->max_exchange_times > 0 && done + request.times > row->max_exchange_times)
        return session.refuse(ID, BOUGHT_OUT);
    // Every cost is checked before the first is taken, so that a shortage in a later one does not
    // leave the earlier ones spent.
    for (const RewardRecord& cost : row->cost_awards) {
        if (holding(session, cost) < cost.num * request.times) return session.refuse(ID, SHORT_OF_ITEMS);
    }
    for (const RewardRecord& cost : row->cost_awards) {
        if (cost.num > 0) takeCost(session, cost, cost.num * request.times);
    }
    // The awards are given once per exchange, so 3 times means three separate gifts of the row's
    // list.
    for (int each = 0; each < request.times; ++each) _server.topic<Bag>().give(session, row->awards, EXCHANGE_SOURCE);
    done += request.times;
    session.send(SC_AA_EXCHANGE{.index = row->index, .result = 0, .times = request.times});
}

// Copies the goods with the character's earlier purchases filled in; onDiscountBuy checks its
// limits against this copy.
std::vector<DiscountShopGood> Festival::discountOf(Character& character) const {
    std::vector<DiscountShopGood> goods = _discountGoods;
    for (DiscountShopGood& good : goods)
        good.cur_buy = static_cast<int>(character.number(fmt::format("festival/discount/{}", good.index)));
    return goods;
}

// Choosing replaces the line of that index, and a number of zero or less just removes it. The cart
// thus holds at most one line per index, each with a positive number, which the limit check in
// onDiscountBuy relies on. The limit itself is not tested until then.
void Festival::onDiscountChoose(Session& session, const CS_DISCOUNT_SHOP_CHOOSE& request) {
    if (std::ranges::find(_discountGoods, request.index, &DiscountShopGood::index) == _discountGoods.end()) return;
    auto& cart = session.character->kept<SC_DISCOUNT_SHOP_CART>().cart;
    std::erase_if(cart, [&request](const DiscountCartEntry& line) { return line.index == request.index; });
    if (request.num > 0) cart.push_back({.index = request.index, .num = request.num});
}

// The cart is priced at its tier, a fraction rounded up, so that the client's own test of the gold always agrees.
void Festival::onDiscountBuy(Session& session, const CS_DISCOUNT_SHOP_BUY&) {
    constexpr int REFUSED = 0;
    constexpr int BOUGHT = 1;
    constexpr double PERCENT = 100;
    Character& character = *session.character;
    auto& cart = character.kept<SC_DISCOUNT_SHOP_CART>().cart;
    const auto goods = discountOf(character);
    if (!isOpen(session, TypeFestivalDiscount) || cart.empty())
        return session.send(SC_DISCOUNT_SHOP_BUY{.result = REFUSED});
    // Nothing is changed while the cart is summed, so a refusal at any line leaves the cart and
    // the counts as they were.
    double total = 0;
    std::int64_t units = 0;
    std::vector<RewardRecord> items;
    for (const DiscountCartEntry& line : cart) {
        const auto good = std::ranges::find(goods, line.index, &DiscountShopGood::index);
        if (good == goods.end()) continue;
        // Summed wide, so that no count of the client's own wraps round below the limit.
        if (good->max_buy > 0 && std::int64_t{good->cur_buy} + line.num > good->max_buy)
            return session.send(SC_DISCOUNT_SHOP_BUY{.result = REFUSED});
        // A discount price of 0 means that the good has none, and the ordinary price applies.
        total += static_cast<double>(good->discount_price > 0 ? good->discount_price : good->price) * line.num;
        units += line.num;
        // One unit in the cart may hold several items: 2 units of a good with 5 each give 10.
        items.push_back({.tid = good->item_tid, .num = good->num * line.num, .bind = good->bind});
    }
    // Starts from the full price, and each tier reached replaces the one before, so the tiers must
    // rise by count. With tiers of 3 units at 90 and 5 at 80, 4 units pay 90 percent; a total of
    // 333 then costs 299.7, rounded up to 300.
    int rate = 100;
    for (const DiscountTier& tier : _discountTiers) {
        if (tier.count <= units) rate = tier.discount;
    }
    const Purse::Price price{.attribute = AttributeConsts::UPDATE_GOLD,
                             .amount = static_cast<std::int64_t>(std::ceil(total * rate / PERCENT))};
    if (!_server.topic<Purse>().pay(session, {price}, items, BagDefine::SourceType::MALL))
        return session.send(SC_DISCOUNT_SHOP_BUY{.result = REFUSED});
    SC_DISCOUNT_SHOP_BUY reply{.result = BOUGHT};
    for (const DiscountCartEntry& line : cart) {
        std::int64_t& bought = character.number(fmt::format("festival/discount/{}", line.index));
        bought += line.num;
        // The reply carries the total bought so far, not the number of this purchase.
        reply.bought.push_back({.index = line.index, .num = static_cast<int>(bought)});
    }
    // Emptied only after a paid purchase, so a player short of gold keeps the choices.
    cart.clear();
    session.send(reply);
}

// Hears of every item used and acts only on those with firework awards. The awards are given once
// for each piece used, but the announcement is posted once for the whole count.
void Festival::onUsed(Session& session, const ItemDataRow& item, std::int64_t count) {
    const auto awards = _fireworkAwards.find(item.id);
    if (awards == _fireworkAwards.end()) return;
    for (std::int64_t each = 0; each < count; ++each)
        _server.topic<Bag>().give(session, awards->second, BagDefine::SourceType::USE);
    // The name is escaped because the line is markup, and signs in a player's name would otherwise
    // be read as tags.
    _server.topic<Chat>().postSystem(fmt::format("<font color='#ffd36b'>{}</font>燃放了{}，夜空绽放出绚烂的烟火！",
                                                 zel::escapeMarkup(baseData(session).name), item.name),
                                     CHAT_STRIP);
}

// Clears the counts of the rows now in the tables, so a count whose index has since left them
// stays.
void Festival::reset(Session& session) {
    for (const FestivalShopItem& entry : _mall) session.character->number(boughtKey(entry.index)) = 0;
    for (const FestivalExchangeRow& row : _exchange) session.character->number(exchangedKey(row.index)) = 0;
    Character& character = *session.character;
    // Makes the sending below treat the achievement rows as not yet told.
    _revelryRowsTold.erase(character.id());
    resetDraws(character);
    character.kept<SC_DISCOUNT_SHOP_CART>() = {};
    for (const DiscountShopGood& good : _discountGoods)
        character.number(fmt::format("festival/discount/{}", good.index)) = 0;
    _server.topic<FestivalWheel>().reset(session);
    // Comes last, because the tabs are built from the numbers cleared above.
    sendOpenTabs(session);
}

}  // namespace dev
