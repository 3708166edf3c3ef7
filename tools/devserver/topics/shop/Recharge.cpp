/*
 * Turns paid orders into gold, day pay, VIP experience and first-purchase marks. Orders wait at
 * the pay desk until update() fetches them; credit() then changes the character and emits
 * credited, through which other topics count the same payment. The command that pays for goods
 * places an order at the desk too, so it takes the same path. The VIP level is not stored but
 * worked out from the experience, and the day's pay and the daily gift mark can be relied on once
 * catchUp has run for the day.
 */
#include "devserver/topics/shop/Recharge.h"

#include <algorithm>
#include <map>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "core/managers/ConfigManager.h"
#include "core/utils/Time.h"
#include "devserver/server/DataFiles.h"
#include "devserver/topics/bag/Bag.h"
#include "devserver/topics/celebration/ServerDays.h"
#include "devserver/topics/session/Days.h"
#include "devserver/topics/session/Gm.h"
#include "devserver/topics/session/Players.h"
#include "devserver/topics/session/Progress.h"
#include "devserver/topics/session/Purse.h"
#include "devserver/topics/shop/VipAwards.h"
#include "platform/base/Numbers.h"
#include "protocol/PlayerProtocol.h"
#include "schema/firstpay.h"
#include "schema/vip_data.h"
#include "texts/firstpay.h"
#include "zelgame/bag/model/constData/BagDefine.h"
#include "zelgame/funcOpen/model/constData/FuncIds.h"
#include "zelgame/global/AttributeConsts.h"

namespace dev {
namespace {

using namespace AttributeConsts;

// The divisor from an order's amount to the day's pay. The division drops the rest: 650 adds 6.
constexpr std::int64_t HUNDREDTHS = 100;
constexpr const char* RECHARGE_DAY_KEY = "recharge/day";
constexpr const char* VIP_EXP_KEY = "vip/exp";
constexpr const char* CLEARED_KEY = "recharge/cleared";
/// The goods that buy the extraterritorial fund, which gives no gold of its own.
constexpr const char* FUND_GOODS_KIND = "outside_funds";
constexpr const char* NO_GOODS_OF_GOLD = "没有{}元宝的充值商品";

// A field that the row lacks becomes an empty text or 0, so a goods without a bonus can leave it
// out; a field of the wrong type throws.
PayGoodsRecord goodsOf(const nlohmann::json& row) {
    const auto text = [&](const char* key) { return row.value(key, std::string()); };
    const auto number = [&](const char* key) { return row.value(key, std::int64_t{0}); };
    return {.item_id = text("item_id"),
            .item_name = text("item_name"),
            .amount = text("amount"),
            .gold = number("gold"),
            .first_gold = number("first_gold"),
            .plus_gold = number("plus_gold"),
            .money_type = text("money_type"),
            .attr1 = text("attr1"),
            .attr3 = text("attr3")};
}

// The highest level whose experience is reached, or 0 when none is. With 100 needed for level 1
// and 300 for level 2, 250 gives 1. Taking the maximum makes the order of the table's rows
// irrelevant.
int vipLevelOf(std::int64_t exp) {
    int level = 0;
    for (const VipDataRow& row : conf(table::vip_data)) {
        if (row.exp <= exp) level = std::max(level, row.level);
    }
    return level;
}

}  // namespace

Recharge::Recharge(Server& server) : Topic(server) {
    for (const nlohmann::json& row : readDataFile("pay_goods.json")) _goods.push_back(goodsOf(row));
    std::map<std::string, std::int64_t> prices;
    // The desk gets the prices from the same amounts that payAsThePlatform parses, so both sides
    // agree; an amount that is no integer counts as 0.
    for (const PayGoodsRecord& goods : _goods) prices[goods.item_id] = parseInteger(goods.amount).value_or(0);
    server.payDesk()->setPrices(std::move(prices));
    server.on(this, &Recharge::onGoodsList);
    server.on(this, &Recharge::onFirstPay);
    server.on(this, &Recharge::onDayFirstPay);
    server.topic<Days>().newDay.connect({this, &Recharge::onNewDay});
    addGmCommands();
}

void Recharge::addGmCommands() {
    // Clears the list at the client alone. The goods stay loaded, and a request for the list
    // brings them back.
    _server.topic<Gm>().add("充值", "清空充值商品", "clearpay", [](Session& session, const Gm::Arguments&) {
        session.character->number(CLEARED_KEY) = 1;
        session.send(SC_CLEAR_PAY_GOODS_LIST{});
    });
    _server.topic<Gm>().add("充值", "如平台付款般充值一件商品（按其元宝数）", "pay 60",
                            [this](Session& session, const Gm::Arguments& arguments) {
                                const std::int64_t gold = arguments.get(0, 60);
                                // The first goods with this gold is taken. The fund's goods are
                                // passed over, as paying for them would buy the fund instead of
                                // gold.
                                const auto goods = std::ranges::find_if(_goods, [gold](const PayGoodsRecord& each) {
                                    return each.gold == gold && each.attr1 != FUND_GOODS_KIND;
                                });
                                if (goods == _goods.end())
                                    return _server.topic<Gm>().refuse(fmt::format(NO_GOODS_OF_GOLD, gold));
                                payAsThePlatform(session, goods->item_id);
                            });
}

// Plays the platform's part: places an order and reports it as paid. Nothing is credited here, as
// that waits for update(); when the desk gives no order, nothing is reported.
void Recharge::payAsThePlatform(Session& session, const std::string& goodsId) {
    const auto goods = findGoods(goodsId);
    if (!goods) return log_warn("no goods {}", goodsId);
    const std::int64_t amount = parseInteger(goods->amount).value_or(0);
    PayDesk& desk = *_server.payDesk();
    const auto order = desk.place(session.character->id(), goods->item_id, amount, _server.wholeNow());
    if (order) desk.notify(*order, goods->item_id, amount);
}

SC_HAS_PAID_GOODS& Recharge::paidOf(Character& character) {
    return character.kept<SC_HAS_PAID_GOODS>();
}

SC_FIRST_PAY_INFO& Recharge::firstPayOf(Character& character) {
    return character.kept<SC_FIRST_PAY_INFO>();
}

// Points into _goods, which is filled in the constructor and not changed afterwards, so the result
// stays valid. An unknown id gives null.
Ptr<const PayGoodsRecord> Recharge::findGoods(const std::string& goodsId) const {
    const auto found = std::ranges::find(_goods, goodsId, &PayGoodsRecord::item_id);
    return found != _goods.end() ? &*found : nullptr;
}

void Recharge::onEntry(Session& session) {
    Character& character = *session.character;
    // The player's data went out before: a day begun while he was away is told.
    if (catchUp(character)) session.send(SC_PLAYER_UPDATE64_ATTR{{{UPDATE_DAYPAY, 0}}});
    session.send(vipInfoOf(character));
    // The player's record has no VIP level of its own in its base data.
    session.send(SC_PLAYER_UPDATE64_ATTR{{{UPDATE_VIP, vipLevel(character)}}});
    session.send(SC_PAY_GOODS_LIST{_goods});
    session.send(paidOf(character));
    session.send(firstPayOf(character));
}

void Recharge::onGoodsList(Session& session, const CS_PAY_GOODS_LIST&) {
    session.character->number(CLEARED_KEY) = 0;
    session.send(SC_PAY_GOODS_LIST{_goods});
}

void Recharge::update(double) {
    for (const PayDesk::Order& order : _server.payDesk()->takeCredits()) credit(order);
}

// Twice the gold at the first purchase of a goods that doubles it, the bonus at a repeated one.
void Recharge::credit(const PayDesk::Order& order) {
    Purse& purse = _server.topic<Purse>();
    const auto character = _server.characters().find(order.characterId);
    const auto goods = findGoods(order.goodsId);
    if (!character || !goods) return log_warn("order {} names no character or goods here", order.orderId);
    // What the payment changes lies inside this callback, which is keyed by the order's id. The
    // session is empty when the payer is offline, so each step below has to work without one.
    purse.creditOnce(*character, order.orderId, [&](Character& payer, Ptr<Session> session) {
        // Has to come before the day's pay is raised: on the first payment after midnight a later
        // catchUp would otherwise set the new pay back to 0.
        catchUp(payer);
        auto& paid = paidOf(payer).item_ids;
        // Asked before the goods joins the list further down, or each purchase would look like a
        // repeated one.
        const bool isRepeat = std::ranges::find(paid, goods->item_id) != paid.end();
        // A goods of 60 gold with a bonus of 5 gives 120 at first if it doubles, otherwise 60, and
        // 65 from then on. first_gold serves as a switch here; its amount is not added.
        const std::int64_t gold = !isRepeat && goods->first_gold != 0 ? 2 * goods->gold
                                  : isRepeat                          ? goods->gold + goods->plus_gold
                                                                      : goods->gold;
        if (goods->attr1 != FUND_GOODS_KIND) purse.add(payer, session, UPDATE_GOLD, gold);
        log_info("credited order {} with {} gold", order.orderId, gold);
        purse.add(payer, session, UPDATE_DAYPAY, order.amount / HUNDREDTHS);
        // Experience follows the listed gold, without the doubling or the bonus.
        addVipExp(payer, session, goods->gold);
        if (!isRepeat) paid.push_back(goods->item_id);
        // Listeners run after the gold, the experience and the purchase list are up to date. They
        // get the session as it is, possibly empty.
        credited.emit(payer, session, *goods);
        SC_FIRST_PAY_INFO& firstPay = firstPayOf(payer);
        // Set once, at the first purchase ever; the time is kept because onDayFirstPay refuses the
        // daily gifts on that date.
        if (firstPay.first_pay == 0) {
            firstPay.first_pay = 1;
            firstPay.first_pay_time = _server.wholeNow();
        }
        // For a payer who is offline the records above are enough, since onEntry sends them at the
        // next entry.
        if (!session) return;
        // Names just the goods bought now, whereas onEntry sends the whole list.
        session->send(SC_HAS_PAID_GOODS{{goods->item_id}});
        session->send(firstPay);
    });
}

SC_VIP_INFO Recharge::vipInfoOf(Character& character) {
    const std::int64_t exp = character.number(VIP_EXP_KEY);
    SC_VIP_INFO info{.level = vipLevelOf(exp), .exp = exp};
    _server.topic<VipAwards>().fill(character, info);
    return info;
}

// Worked out anew at each call, so a change of the experience needs no second value kept in step.
int Recharge::vipLevel(Character& character) const {
    return vipLevelOf(character.number(VIP_EXP_KEY));
}

// Sets the experience to the highest threshold among the levels up to the one asked for, so the
// level can fall as well as rise. With thresholds of 100 and 300 for levels 1 and 2, asking for 1
// sets 100, and asking for 9 sets 300 and reaches 2.
void Recharge::setVipLevel(Session& session, int level) {
    std::int64_t exp = 0;
    for (const VipDataRow& row : conf(table::vip_data)) {
        if (row.level <= level) exp = std::max(exp, row.exp);
    }
    std::int64_t& total = session.character->number(VIP_EXP_KEY);
    // Read before the total is overwritten, as the reference would give the new value afterwards.
    const int before = vipLevelOf(total);
    total = exp;
    const int reached = vipLevelOf(total);
    session.send(SC_VIP_LEVEL{.level = reached, .exp = total});
    if (reached != before) _server.topic<Players>().set(session, UPDATE_VIP, reached);
}

void Recharge::addVipExp(Character& character, Ptr<Session> session, std::int64_t exp) {
    std::int64_t& total = character.number(VIP_EXP_KEY);
    const int before = vipLevelOf(total);
    total += exp;
    const int level = vipLevelOf(total);
    // The experience is already added by now, so an offline payer keeps it and goes without the
    // packets alone.
    if (!session) return;
    session->send(SC_VIP_LEVEL{.level = level, .exp = total});
    // The attribute is set on a change of level; the new experience went out in the packet before.
    if (level != before) _server.topic<Players>().set(*session, UPDATE_VIP, level);
}

// The gifts follow the first recharge's function, as its window does.
void Recharge::onFirstPay(Session& session, const CS_FIRST_PAY&) {
    if (Progress::refusesClosed(session, FuncOpenDefine::FuncId::FirstPay, CS_FIRST_PAY::ID)) return;
    SC_FIRST_PAY_INFO& state = firstPayOf(*session.character);
    // Gifts are due after a first payment and until they are taken; in other cases the client gets
    // the state back unchanged.
    if (state.first_pay != 1 || state.first_pay_award != 0) return session.send(state);
    const auto row = conf(table::first_pay_data).find(1);
    // Leaves before the mark is set, so that a missing row does not use up the gifts.
    if (!row) return;
    const int sex = baseData(session).sex;
    std::vector<RewardRecord> gifts;
    for (const FirstPayAward& gift : row->award_yb) {
        // A gift with sex 0 goes to everyone, another one to characters of that sex.
        if (gift.sex == 0 || gift.sex == sex) gifts.push_back({.tid = gift.tid, .num = gift.num, .bind = gift.bind});
    }
    state.first_pay_award = 1;
    _server.topic<Bag>().give(session, gifts, BagDefine::SourceType::FIRST_PAY);
    session.send(SC_FIRST_PAY_RES{});
    session.send(state);
}

// The first recharge ever is rewarded by its own gifts: the daily gifts begin with the next day's.
void Recharge::onDayFirstPay(Session& session, const CS_DAY_FIRST_PAY&) {
    if (Progress::refusesClosed(session, FuncOpenDefine::FuncId::FirstPay, CS_DAY_FIRST_PAY::ID)) return;
    Character& character = *session.character;
    // Yesterday's mark and pay have to go first, or the gifts taken yesterday would block today's
    // and yesterday's pay would earn them.
    catchUp(character);
    SC_FIRST_PAY_INFO& state = firstPayOf(character);
    if (baseData(session).day_pay <= 0 || state.day_award != 0) return session.send(state);
    if (Time::IsSameDate(state.first_pay_time, _server.wholeNow()))
        return session.refuse(CS_DAY_FIRST_PAY::ID, text::DailyGiftsFromTheNextDay);
    // The server's day, as the gift window reckons it from the opening that the client hears of.
    const int day = _server.topic<ServerDays>().openDay(character);
    std::vector<RewardRecord> gifts;
    for (const DayPayDataRow& band : conf(table::day_pay_data)) {
        // Despite their names the bounds are compared with the server's day, both ends included: a
        // band from 1 to 7 fits day 7 but not day 8. Bands that overlap add their gifts together.
        if (band.lv_min > day || day > band.lv_max) continue;
        for (const DayPayAward& gift : band.pay10_award1)
            gifts.push_back({.tid = gift.tid, .num = gift.num, .bind = gift.bind});
    }
    state.day_award = 1;
    _server.topic<Bag>().give(session, gifts, BagDefine::SourceType::EVERY_DAY_FIRST_PAY);
    session.send(SC_DAY_FIRST_PAY{});
    session.send(state);
}

// At the server's midnight the day's pay and the daily gifts start again.
bool Recharge::catchUp(Character& character) {
    if (!_server.topic<Days>().isNewDay(character, RECHARGE_DAY_KEY)) return false;
    baseData(character).day_pay = 0;
    firstPayOf(character).day_award = 0;
    return true;
}

// Reaches the players online; those away are caught up at their next entry or payment.
void Recharge::onNewDay(std::int64_t) {
    for (const Ptr<Session>& player : _server.players()) {
        _server.topic<Players>().set(*player, UPDATE_DAYPAY, 0);
        catchUp(*player->character);
        player->send(firstPayOf(*player->character));
    }
}

}  // namespace dev
