// The festival's rows, as its data file lists them: the mall, the exchange, the discount shop, the revelry, the card
// draw and what each firework gives.
#include <nlohmann/json.hpp>

#include "devserver/server/DataFiles.h"
#include "devserver/server/Rewards.h"
#include "devserver/topics/festival/Festival.h"
#include "zelgame/newYearActivity/model/FestivalMall.h"

namespace dev {
namespace {

constexpr const char* ROWS_FILE = "festival.json";

// Fields read with at must be in the file, or the reading throws; those read with value fall back
// to a default when absent. A row with only index, item_tid, new_price and limit_times is
// therefore complete: one item, an old price of 0 and no discount.
std::vector<FestivalShopItem> mallRowsOf(const nlohmann::json& rows) {
    std::vector<FestivalShopItem> mall;
    for (const auto& each : rows) {
        mall.push_back({.index = each.at("index").get<int>(),
                        .item_tid = each.at("item_tid").get<int>(),
                        .num = each.value("num", std::int64_t{1}),
                        .price_type = each.value("price_type", 0),
                        .old_price = each.value("old_price", std::int64_t{0}),
                        .new_price = each.at("new_price").get<std::int64_t>(),
                        .discount = each.value("discount", FestivalMall::NO_DISCOUNT),
                        .limit_times = each.at("limit_times").get<int>(),
                        .type = each.value("type", 0)});
    }
    return mall;
}

// The file's names differ from the record's: "costs" fills cost_awards and "limit" fills
// max_exchange_times, which is 0 when the file gives no limit.
std::vector<FestivalExchangeRow> exchangeRowsOf(const nlohmann::json& rows) {
    std::vector<FestivalExchangeRow> exchange;
    for (const auto& each : rows) {
        exchange.push_back({.index = each.at("index").get<int>(),
                            .awards = rewardsOf(each.at("awards")),
                            .cost_awards = rewardsOf(each.at("costs")),
                            .max_exchange_times = each.value("limit", 0)});
    }
    return exchange;
}

// The item is named "tid" here, but "item_tid" in the mall's rows. A good without a bind flag gets
// 1.
std::vector<DiscountShopGood> discountGoodsOf(const nlohmann::json& rows) {
    std::vector<DiscountShopGood> goods;
    for (const auto& each : rows) {
        goods.push_back({.index = each.at("index").get<int>(),
                         .item_tid = each.at("tid").get<int>(),
                         .num = each.value("num", std::int64_t{1}),
                         .bind = each.value("bind", 1),
                         .price = each.at("price").get<std::int64_t>(),
                         .discount_price = each.value("discount_price", std::int64_t{0}),
                         .max_buy = each.value("max_buy", 0),
                         .tag = each.value("tag", std::string{})});
    }
    return goods;
}

// Both fields are required, and the tiers keep the file's order, as nothing here sorts them.
std::vector<DiscountTier> discountTiersOf(const nlohmann::json& rows) {
    std::vector<DiscountTier> tiers;
    for (const auto& each : rows)
        tiers.push_back({.count = each.at("count").get<int>(), .discount = each.at("discount").get<int>()});
    return tiers;
}

// "need" is the accumulated value that onRevelryBarClaim asks for. Claims are found and marked by
// index, so each award needs an index of its own, and changing an index in the file parts the
// award from claims already made.
std::vector<RevelryAccAward> revelryBarOf(const nlohmann::json& rows) {
    std::vector<RevelryAccAward> bar;
    for (const auto& each : rows) {
        bar.push_back({.index = each.at("index").get<int>(),
                       .item_tid = each.at("tid").get<int>(),
                       .num = each.value("num", std::int64_t{1}),
                       .bind = each.value("bind", 1),
                       .target_value = each.at("need").get<std::int64_t>(),
                       .is_show = each.value("show", 0)});
    }
    return bar;
}

}  // namespace

// Replaces the rows of all tabs from a single reading, so it can be run again while players are
// connected. The sections are read with at, so the file has to hold each of them, even if as an
// empty list.
void Festival::load() {
    const auto data = readDataFile(ROWS_FILE);
    _mall = mallRowsOf(data.at("mall"));
    _exchange = exchangeRowsOf(data.at("exchange"));
    const auto& discount = data.at("discount");
    _discountGoods = discountGoodsOf(discount.at("goods"));
    _discountTiers = discountTiersOf(discount.at("tiers"));
    const auto& revelry = data.at("revelry");
    loadRevelryRows(revelry.at("rows"));
    // Raised at each reading, so a number noted in _revelryRowsTold for an earlier reading no
    // longer matches and the rows count as untold.
    ++_revelryReading;
    _revelryAwards = revelryBarOf(revelry.at("bar"));
    loadCardDraw(data.at("card_draw"));
    // Emptied first, or a firework dropped from the file would keep its awards after a second
    // reading.
    _fireworkAwards.clear();
    // JSON object keys are text, so the template is turned back into a number; a key that does not
    // start with a number makes stoi throw.
    for (const auto& [tid, awards] : data.at("firework_awards").items())
        _fireworkAwards[std::stoi(tid)] = rewardsOf(awards);
}

void Festival::loadRevelryRows(const nlohmann::json& rows) {
    _revelryRows.clear();
    for (const auto& each : rows) {
        // The defaults matter for claims: a row without a target is reached at a progress of 0, so
        // it only waits for its day, and a row without a value adds 10 to the accumulated total.
        // Claims are marked by index, so an index should keep its meaning between readings.
        _revelryRows.push_back({.row = {.index = each.at("index").get<int>(),
                                        .day = each.at("day").get<int>(),
                                        .type = each.at("type").get<int>(),
                                        .target_value = each.value("target", std::int64_t{0}),
                                        .content = each.at("content").get<std::string>(),
                                        .btnDesc = each.value("button", std::string{"前往"}),
                                        .connect = each.value("connect", std::string{}),
                                        .getdes = each.value("getdes", std::string{}),
                                        .awards = rewardsOf(each.at("awards"))},
                                .value = each.value("value", std::int64_t{10})});
    }
}

void Festival::loadCardDraw(const nlohmann::json& draw) {
    // A rate of 0 or less stops chances from being earned, as onGoldSpent then returns early.
    _goldPerChance = draw.value("gold_per_chance", std::int64_t{100});
    // Turned cards hold positions in this list. Adding entries at the end keeps those cards
    // showing what they gave; inserting or reordering shifts them to other items.
    _pool.clear();
    for (const auto& each : draw.at("pool")) {
        _pool.push_back({.item = {.tid = each.at("tid").get<int>(),
                                  .num = each.value("num", std::int64_t{1}),
                                  .bind = each.value("bind", 1)},
                         .weight = each.value("weight", 1),
                         .isRare = each.value("rare", false)});
    }
    _drawAwards.clear();
    // Awards are claimed by their "need", so two awards should not share one: the search takes the
    // first.
    for (const auto& each : draw.at("awards"))
        _drawAwards.push_back({.needTimes = each.at("need").get<int>(), .items = rewardsOf(each.at("items"))});
    // The bots' rare draws of before stand in the log once, not again at each reading.
    if (!_serverLog.empty()) return;
    // The section may be left out. Entries should run from oldest to newest, since logDraw drops
    // from the front when the log is full, and they take ids from the same counter as the players'
    // draws.
    for (const auto& each : draw.value("bot_log", nlohmann::json::array())) {
        // "ago" is taken off the server's present time: at a clock of 1000, an entry without it is
        // dated 940.
        _serverLog.push_back({.id = _nextLogId++,
                              .time = _server.wholeNow() - each.value("ago", 60),
                              .player_name = each.at("name").get<std::string>(),
                              .item_tid = each.at("tid").get<int>(),
                              .item_num = each.value("num", std::int64_t{1})});
    }
}

}  // namespace dev
