/*
 * Runs the activities that follow a server merge: limited goods, a login gift, a doubled first
 * payment and awards for daily payments. Goods and awards come from the merge files, and a
 * player's progress lives in counters on the character, while the stock of the server goods is
 * shared by all players and held here in memory. Requests check the activity time, then the
 * counters, and change those before they answer. Payments arrive by signal from Recharge, and a
 * change in ServerMerge sends the panels out again.
 */
#include "devserver/topics/merge/MergeActivities.h"

#include <algorithm>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "core/utils/Time.h"
#include "devserver/server/Rewards.h"
#include "devserver/topics/bag/Bag.h"
#include "devserver/topics/merge/MergeFiles.h"
#include "devserver/topics/merge/ServerMerge.h"
#include "devserver/topics/session/Gm.h"
#include "devserver/topics/session/Purse.h"
#include "devserver/topics/shop/Recharge.h"
#include "platform/base/Numbers.h"
#include "texts/common.h"
#include "texts/guild.h"
#include "texts/shop.h"
#include "zelgame/bag/model/constData/GetWaySources.h"
#include "zelgame/global/AttributeConsts.h"

namespace dev {
namespace {

// These are only the first part of a counter's name; keyOf adds the merge count. Used bare, they
// would name a counter that outlives the merge.
constexpr const char* LOGIN_KEY = "merge/login";
constexpr const char* DOUBLE_PAY_KEY = "merge/doublepay";
constexpr int PERSONAL = 1;
constexpr int BOUND_GOLD_PRICE = 2;
constexpr int LOW_LIST = 1;
constexpr int HIGH_LIST = 2;
constexpr int MOST_PAYMENTS = 2;
// The claims a row must already have before its extra award can be taken, so the extra one is the
// third.
constexpr int EXTRA_CLAIM = 2;

// Counters of the current merge only: the next merge, by its count, starts them again.
std::string keyOf(const ServerMerge& merge, std::string_view what) {
    // In the third merge the login counter is "merge/login/3". Changing this format makes players
    // lose their progress in a running merge, as the old counters are no longer found.
    return fmt::format("{}/{}", what, merge.mergeCount());
}

std::string payKey(const ServerMerge& merge, int listType, int day, std::string_view what) {
    // For the low list, day 2 and merge 3 this gives "merge/pay/1/2/paid/3". The counters onPaid
    // raises and payRowsOf reads meet only through this name.
    return keyOf(merge, fmt::format("merge/pay/{}/{}/{}", listType, day, what));
}

MergeBuyingItemInfo goodsOf(const nlohmann::json& row) {
    return {.id = row.at("id").get<int>(),
            .item = rewardOf(row.at("item"), Binding::Bound),
            .price_type = row.value("price_type", 1),
            .original_price = row.at("original_price").get<std::int64_t>(),
            .present_price = row.at("present_price").get<std::int64_t>(),
            .vip_lv = row.value("vip_lv", 0),
            .vip_price = row.value("vip_price", std::int64_t{0}),
            .total_times = row.at("total_times").get<int>()};
}

MergePayDayInfo payRowOf(const nlohmann::json& row) {
    return {.day = row.at("day").get<int>(),
            .extra_limit = row.value("extra_limit", 0),
            .award = rewardsOf(row.at("award"), Binding::Bound)};
}

}  // namespace

MergeActivities::MergeActivities(Server& server) : Topic(server) {
    // The rows are loaded before anything is subscribed, so that no request or signal meets empty
    // lists.
    load();
    server.on(this, &MergeActivities::onBuy);
    server.on(this, &MergeActivities::onLoginAward);
    server.on(this, &MergeActivities::onPayAward);
    server.topic<Recharge>().credited.connect({this, &MergeActivities::onPaid});
    server.topic<ServerMerge>().changed.connect({this, &MergeActivities::tellEveryone});
    addGmCommands();
}

void MergeActivities::load() {
    const auto data = MergeFiles::read();
    const auto& buying = data.at("buying");
    _personal.clear();
    for (const auto& row : buying.at("personal")) _personal.push_back(goodsOf(row));
    // Built beside the old map, because the stock still left is read from that one while the new
    // rows come in.
    std::map<int, ServerGoods> server;
    for (const auto& row : buying.at("server")) {
        MergeBuyingItemInfo goods = goodsOf(row);
        const auto kept = _serverGoods.find(goods.id);
        // A reload does not refill what was sold. With 30 left, a new total of 20 cuts the stock
        // to 20, while a new total of 80 leaves it at 30. A good not known before starts with its
        // full total.
        const int stock =
            kept != _serverGoods.end() ? std::min(kept->second.stock, goods.total_times) : goods.total_times;
        server[goods.id] = {.row = goods, .stock = stock};
    }
    _serverGoods = std::move(server);
    _loginGift = rewardsOf(data.at("login_gift"), Binding::Bound);
    _doublePayDays = data.at("double_pay_days").get<int>();
    const auto& pay = data.at("pay");
    _needPayNum = pay.at("need_pay_num").get<std::int64_t>();
    _lowRows.clear();
    _highRows.clear();
    for (const auto& row : pay.at("low")) _lowRows.push_back(payRowOf(row));
    for (const auto& row : pay.at("high")) _highRows.push_back(payRowOf(row));
}

void MergeActivities::addGmCommands() {
    auto& gm = _server.topic<Gm>();
    gm.add("合服", "重读合服活动的文件", "mergereload", [this](Session&, const Gm::Arguments&) {
        // The order matters: the panels are built from the rows that load has just replaced.
        load();
        tellEveryone();
        reloading.emit();
    });
    gm.add("合服", "全服抢购的库存回满", "mergestock", [this](Session&, const Gm::Arguments&) { resetStock(); });
    gm.add("合服", "全服抢购第N个商品的库存设为M", "mergestockset 1 0",
           [this](Session&, const Gm::Arguments& arguments) {
               // The first argument is looked up as the good's id, not as its place in the list;
               // an unknown id does nothing.
               const auto goods = findIn(_serverGoods, arguments.get(0, 0));
               if (!goods) return;
               goods->stock = std::clamp(arguments.get(1, 0), 0, goods->row.total_times);
               tellStock({goods->row.id});
           });
    gm.add("合服", "一个机器人买下全服抢购第N个商品一件", "mergebotbuy 1",
           [this](Session&, const Gm::Arguments& arguments) {
               const auto goods = findIn(_serverGoods, arguments.get(0, 0));
               if (!goods || goods->stock <= 0) return;
               // Only the shared stock goes down: nobody pays, and no character's counter changes.
               --goods->stock;
               tellStock({goods->row.id});
           });
}

std::int64_t MergeActivities::doublePayEnd() const {
    return _server.topic<ServerMerge>().endOfDay(_doublePayDays);
}

SC_MERGE_BUYING_PANEL MergeActivities::buyingOf(Character& character) const {
    const ServerMerge& merge = _server.topic<ServerMerge>();
    // The personal rows are copied into the panel, so filling in one player's remaining count
    // leaves the shared rows untouched.
    SC_MERGE_BUYING_PANEL panel{.end_time = merge.endOfDay(ServerMerge::ACTIVITY_DAYS), .personal_infos = _personal};
    for (auto& row : panel.personal_infos) {
        const auto bought = character.number(keyOf(merge, fmt::format("merge/buy/{}", row.id)));
        // The floor is needed because a reload can lower the total below what was already bought:
        // 5 bought of a new total of 3 shows 0, not -2.
        row.remind_times = static_cast<int>(std::max<std::int64_t>(row.total_times - bought, 0));
    }
    for (const auto& [id, goods] : _serverGoods) {
        MergeBuyingItemInfo row = goods.row;
        // Server goods show the common stock, so this number is the same for every player.
        row.remind_times = goods.stock;
        panel.server_infos.push_back(row);
    }
    return panel;
}

SC_MERGE_LOGIN_PANEL MergeActivities::loginOf(Character& character) const {
    const ServerMerge& merge = _server.topic<ServerMerge>();
    return {.end_time = merge.endOfDay(ServerMerge::ACTIVITY_DAYS),
            .is_got = static_cast<int>(character.number(keyOf(merge, LOGIN_KEY))),
            .awards = _loginGift};
}

SC_MERGE_DOUBLE_PAY_PANEL MergeActivities::doublePayOf(Character& character) const {
    return {.end_time = doublePayEnd(),
            .pay_flag = static_cast<int>(character.number(keyOf(_server.topic<ServerMerge>(), DOUBLE_PAY_KEY)))};
}

std::vector<MergePayDayInfo> MergeActivities::payRowsOf(Character& character, int listType) const {
    const ServerMerge& merge = _server.topic<ServerMerge>();
    // Any type but the high list's gets the low rows, yet the counters below are read under the
    // type as given. A type that is neither 1 nor 2 therefore shows no payments, since onPaid
    // counts only for those two.
    std::vector<MergePayDayInfo> rows = listType == HIGH_LIST ? _highRows : _lowRows;
    for (auto& row : rows) {
        row.pay_times = static_cast<int>(character.number(payKey(merge, listType, row.day, "paid")));
        row.award_times = static_cast<int>(character.number(payKey(merge, listType, row.day, "claimed")));
    }
    return rows;
}

SC_MERGE_PAY_PANEL MergeActivities::payOf(Character& character) const {
    return {.low_info_list = payRowsOf(character, LOW_LIST),
            .high_info_list = payRowsOf(character, HIGH_LIST),
            .need_pay_num = _needPayNum};
}

void MergeActivities::onEntry(Session& session) {
    // tellEveryone comes through here as well, so outside the activity time a reload or a merge
    // change sends no panels. The session must already have its character.
    if (!_server.topic<ServerMerge>().isActivityTime()) return;
    Character& character = *session.character;
    session.send(buyingOf(character));
    session.send(loginOf(character));
    session.send(doublePayOf(character));
    session.send(payOf(character));
}

void MergeActivities::tellEveryone() {
    for (const Ptr<Session>& player : _server.players()) onEntry(*player);
}

void MergeActivities::tellStock(const std::vector<int>& ids) {
    SC_MERGE_BUYING_ITEM_CHANGE change;
    for (const int id : ids) {
        // An id without a row is left out of the message, which still goes to everyone.
        if (const auto goods = findIn(_serverGoods, id))
            change.infos.push_back({.id = id, .remind_times = goods->stock});
    }
    for (const Ptr<Session>& player : _server.players()) player->send(change);
}

void MergeActivities::resetStock() {
    std::vector<int> ids;
    for (auto& [id, goods] : _serverGoods) {
        goods.stock = goods.row.total_times;
        ids.push_back(id);
    }
    // One message carries all the refilled goods, instead of one per good.
    tellStock(ids);
}

// The row, what is left of it, the price by the VIP level and the balance; the money place takes it once.
void MergeActivities::onBuy(Session& session, const CS_MERGE_BUYING_BUY& request) {
    if (ServerMerge::refusesClosed(session, CS_MERGE_BUYING_BUY::ID)) return;
    const ServerMerge& merge = _server.topic<ServerMerge>();
    const auto refuse = [&session](int textId) { session.refuse(CS_MERGE_BUYING_BUY::ID, textId); };
    if (!merge.isActivityTime()) return refuse(text::ActivityNotRunning);
    Character& character = *session.character;
    // Every type other than PERSONAL is taken as a purchase from the server goods.
    const bool isPersonal = request.type == PERSONAL;
    const auto personal = std::ranges::find(_personal, request.id, &MergeBuyingItemInfo::id);
    const auto serverGoods = findIn(_serverGoods, request.id);
    // Only the lookup of the requested kind counts. The other may have failed, so its iterator or
    // pointer must not be followed below.
    if (isPersonal ? personal == _personal.end() : !serverGoods) return refuse(text::ShopSoldOut);

    const MergeBuyingItemInfo& row = isPersonal ? *personal : serverGoods->row;
    // A reference into the character, so the increment after the payment is what the next panel
    // shows.
    std::int64_t& bought = character.number(keyOf(merge, fmt::format("merge/buy/{}", row.id)));
    const bool isLeft = isPersonal ? bought < row.total_times : serverGoods->stock > 0;
    if (!isLeft) return refuse(text::ShopSoldOut);
    const int vip = _server.topic<Recharge>().vipLevel(character);
    // The VIP price exists for server goods only; a personal good costs its present price at any
    // VIP level.
    const std::int64_t price = !isPersonal && vip >= row.vip_lv ? row.vip_price : row.present_price;
    const int attribute =
        row.price_type == BOUND_GOLD_PRICE ? AttributeConsts::UPDATE_BIND_GOLD : AttributeConsts::UPDATE_GOLD;
    // Payment and item go through one call. When it fails, the method returns before the personal
    // count or the stock is touched, so a refused purchase uses up nothing.
    if (!_server.topic<Purse>().pay(session, {{.attribute = attribute, .amount = price}}, {row.item},
                                    BagDefine::SourceType::MERGE_BUYING)) {
        return refuse(row.price_type == BOUND_GOLD_PRICE ? text::NotEnoughBoundGold : text::NotEnoughGold);
    }
    if (isPersonal) {
        ++bought;
    } else {
        --serverGoods->stock;
    }
    session.send(SC_MERGE_BUYING_BUY{.type = request.type, .id = row.id});
    // The stock goes to all players, the buyer included; a personal purchase concerns nobody else
    // and is not announced.
    if (!isPersonal) tellStock({row.id});
}

void MergeActivities::onLoginAward(Session& session, const CS_MERGE_LOGIN_AWARD&) {
    if (ServerMerge::refusesClosed(session, CS_MERGE_LOGIN_AWARD::ID)) return;
    const ServerMerge& merge = _server.topic<ServerMerge>();
    std::int64_t& claimed = session.character->number(keyOf(merge, LOGIN_KEY));
    if (!merge.isActivityTime()) return session.refuse(CS_MERGE_LOGIN_AWARD::ID, text::ActivityNotRunning);
    if (claimed != 0) return session.refuse(CS_MERGE_LOGIN_AWARD::ID, text::Claimed);
    // Marked before the gift is given, so a second request finds it claimed. The counter's name
    // holds the merge count, so the next merge offers the gift again.
    claimed = 1;
    _server.topic<Bag>().give(session, _loginGift, BagDefine::SourceType::MERGE_LOGIN_AWARD);
    session.send(SC_MERGE_LOGIN_AWARD{});
}

// The next award of the row: one for each payment of its day, and the extra one once the list's claims reach its limit.
void MergeActivities::onPayAward(Session& session, const CS_MERGE_PAY_AWARD& request) {
    if (ServerMerge::refusesClosed(session, CS_MERGE_PAY_AWARD::ID)) return;
    const ServerMerge& merge = _server.topic<ServerMerge>();
    const auto refuse = [&session](int textId) { session.refuse(CS_MERGE_PAY_AWARD::ID, textId); };
    if (!merge.isActivityTime()) return refuse(text::ActivityNotRunning);
    Character& character = *session.character;
    const auto rows = payRowsOf(character, request.type);
    const auto row = std::ranges::find(rows, request.day, &MergePayDayInfo::day);
    if (row == rows.end()) return refuse(text::AwardConditionNotMet);
    int listClaims = 0;
    // The sum runs over all days of the list, not just the requested one, and includes extra
    // awards already taken.
    for (const auto& each : rows) listClaims += each.award_times;
    // With one payment the first claim passes as 0 < 1 and the second fails as 1 < 1, until
    // another payment of that day raises the count.
    const bool isPaidFor = row->award_times < row->pay_times;
    // With a limit of 4, two days claimed twice each open the extra award on both. Taking it
    // brings the row to 3 claims, where neither condition holds any longer. A limit of 0 means the
    // row has no extra award.
    const bool isExtra = row->award_times == EXTRA_CLAIM && row->pay_times == MOST_PAYMENTS && row->extra_limit > 0 &&
                         listClaims >= row->extra_limit;
    const auto award = findNth(row->award, row->award_times + 1);
    // An award with template 0 is an empty place in the row and is refused before the claim is
    // counted.
    if (!(isPaidFor || isExtra) || !award || award->tid == 0) return refuse(text::AwardConditionNotMet);
    ++character.number(payKey(merge, request.type, request.day, "claimed"));
    _server.topic<Bag>().give(session, {*award}, BagDefine::SourceType::MERGE_PAY_AWARD);
    session.send(SC_MERGE_PAY_AWARD{.type = request.type, .day = request.day, .result = 0});
    session.send(payOf(character));
}

// Every payment of a merge day counts for the low list, those of the high amount for the high list; the first within
// the double pay's days brings its gold a second time.
void MergeActivities::onPaid(Character& character, Ptr<Session> session, const PayGoodsRecord& goods) {
    const ServerMerge& merge = _server.topic<ServerMerge>();
    if (!merge.isActivityTime()) return;
    const int day = merge.mergeDay();
    std::int64_t& low = character.number(payKey(merge, LOW_LIST, day, "paid"));
    // The cap keeps a third payment of the day from opening another claim, and isExtra relies on
    // it by testing for exactly this number.
    low = std::min<std::int64_t>(low + 1, MOST_PAYMENTS);
    // A payment of the high amount counts in both lists, as the low counter has already gone up.
    if (goods.gold >= _needPayNum) {
        std::int64_t& high = character.number(payKey(merge, HIGH_LIST, day, "paid"));
        high = std::min<std::int64_t>(high + 1, MOST_PAYMENTS);
    }
    auto& purse = _server.topic<Purse>();
    if (_server.wholeNow() < doublePayEnd()) {
        // The callback holds this method's locals by reference, so it must run before onPaid
        // returns. It also sets the flag that doublePayOf sends.
        purse.creditOnce(character, keyOf(merge, DOUBLE_PAY_KEY), [&](Character& paid, Ptr<Session> present) {
            paid.number(keyOf(merge, DOUBLE_PAY_KEY)) = 1;
            purse.add(paid, present, AttributeConsts::UPDATE_GOLD, goods.gold);
        });
    }
    // Without a session the payment has still been counted and credited; only the panels are left
    // out, and onEntry sends them while the activity runs.
    if (!session) return;
    session->send(doublePayOf(character));
    session->send(payOf(character));
}

}  // namespace dev
