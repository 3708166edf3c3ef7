// The roads of the market and of the chat's calls: a purchase down the pages and by search, a sale called out in the
// chat and followed by its link, and his own sales; and the traders' listings that keep the market stocked.
#include <algorithm>

#include <fmt/format.h>

#include "core/net/Net.h"
#include "core/utils/Lang.h"
#include "devserver/topics/bag/Bag.h"
#include "live/robustness/Roads.h"
#include "platform/ui/UI.h"
#include "platform/ui/rich/RichLabel.h"
#include "protocol/MarketProtocol.h"
#include "schema/item_data.h"
#include "support/WidgetSearch.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/market/MarketController.h"
#include "zelgame/market/model/MarketModel.h"
#include "zelgame/setting/SettingController.h"
#include "zelgame/setting/model/ChatOptions.h"
#include "zelgame/setting/model/SettingModel.h"

namespace {

constexpr std::string_view WORLD_LINES = "body/lists/world";
/// The chat window's tab of the world's lines.
constexpr std::string_view WORLD_PAGE = "rb1";

MarketModel& market() {
    return MarketController::getModel();
}

/// Whether one of these listings has this index.
bool isListed(const std::vector<MarketGoodRecord>& listings, std::int64_t index) {
    return std::ranges::find(listings, index, &MarketGoodRecord::index) != listings.end();
}

/// The index of his listing that is not among these; none while there is no such listing.
std::optional<std::int64_t> newListing(const std::vector<MarketGoodRecord>& before) {
    for (const MarketGoodRecord& good : market().getMyOnSaleList()) {
        if (!isListed(before, good.index)) return good.index;
    }
    return std::nullopt;
}

std::string itemName(const std::string& tid) {
    const auto row = conf(table::item_data).find(std::stoi(tid));
    return row ? row->name : std::string();
}

/// A link of a shown line whose words hold the part, where a tap reaches it; else why the last line's link is out of
/// reach.
struct ShownLink {
    std::optional<engine::Vec2> point;
    std::string obstacle = "no line holds it";
    /// Where the last line's link is out of reach.
    std::optional<engine::Vec2> hidden;
};

void findLinkHolding(zel::Widget& widget, std::string_view part, ShownLink& found) {
    if (!widget.isVisible() || found.point) return;
    const auto line = Ptr(&widget).as<zel::RichLabel>();
    if (line && line->getText().find(part) != std::string::npos) {
        const auto link = line->getLinkScreenCenter(0);
        const auto over = link ? WidgetSearch::findObstacle(widget, *link) : "it shows no link";
        if (!over) found.point = link;
        found.obstacle = over.value_or("");
        if (over) found.hidden = link;
    }
    for (const auto child : widget.getWidgets()) findLinkHolding(*child, part, found);
}

}  // namespace

bool RoadTaker::shopOnTheMarket() {
    constexpr int MOST_PAGES = 3;
    beginRoad();
    if (!tapHudButton("btnMarket") || !opensSoon("MarketView")) return false;
    if (!comesSoon([] { return !market().getCurTypeGoodDatas().empty(); })) return giveUp("no goods listed");
    // Down the pages of all goods, each asked for as the list nears its end.
    for (int page = 0; page < MOST_PAGES; ++page) {
        const std::size_t shown = market().getCurTypeGoodDatas().size();
        dragUp("pgvGoods");
        if (!comesSoon([shown] { return market().getCurTypeGoodDatas().size() > shown; })) break;
    }
    // The goods come cheapest first.
    const std::string name = itemName(market().getCurTypeGoodDatas().front().item_tid);
    if (name.empty()) return giveUp("a listing of no known item");
    if (!typeIfReachable("ebInput", name) || !tapIfReachable("btnSearch")) return false;
    if (!comesSoon([] {
            return market().getCurTypeInfo().searchType == MarketDefine::SearchResultType &&
                   !market().getCurTypeGoodDatas().empty();
        }))
        return giveUp("the search found nothing");
    return ended(buyTheCheapestFound());
}

bool RoadTaker::buyACalledSale() {
    beginRoad();
    // One who keeps the world's lines of other players away lets them in again first, or no call would reach him.
    if (!showTheWorldsLines()) return false;
    // The traders call in turn, each one of his listings that still runs.
    const std::size_t which = _tradersCalls++ % TRADER_NAMES.size();
    RawPlayer& caller = trader(which);
    caller.forget();
    caller.send(CS_SALE_MYOWN{});
    const auto own = caller.received<SC_SALE_MYOWN>();
    if (own.empty()) return giveUp("no listings of the trader");
    const auto& listings = own.back().goods;
    const auto live = std::ranges::find_if(
        listings, [now = server.wholeNow()](const MarketGoodRecord& good) { return good.deadline > now; });
    if (live == listings.end()) return giveUp("no running listing of the trader");
    caller.send(CS_SALE_CHAT{.index = live->index});
    const bool isCalled = !caller.received<SC_SALE_OP_SUCC>().empty();
    caller.forget();
    if (!isCalled) return giveUp("the trader's call refused");
    // From the HUD's chat strip to the world's page, where the newest line of the call shows its link; the page
    // scrolls to the newest line as it comes, unless it was scrolled back, and he scrolls down to it then.
    if (!openTheChatOn(WORLD_PAGE)) return false;
    const std::string call = fmt::format("{}出售{}", TRADER_NAMES.at(which), itemName(live->item_tid));
    constexpr int MOST_SCROLLS = 3;
    const auto lines = findWidget(WORLD_LINES);
    if (!lines) return giveUp("no world's lines");
    ShownLink link;
    const auto isShown = [&] {
        link = {};
        findLinkHolding(*lines, call, link);
        return link.point.has_value();
    };
    // A line that has scrolled out of sight above, as newer lines came, he drags back down into it.
    for (int scrolls = 0; !isShown() && scrolls < MOST_SCROLLS; ++scrolls) {
        if (comesSoon(isShown)) break;
        if (link.hidden && link.hidden->y > lines->getScreenCenter().y) {
            dragDown(WORLD_LINES);
        } else {
            dragUp(WORLD_LINES);
        }
    }
    if (!link.point) return giveUp(fmt::format("no link of the call to tap ({})", link.obstacle));
    tap(*link.point);
    if (!opensSoon("MarketView") || !comesSoon([] { return !market().getCurTypeGoodDatas().empty(); })) return false;
    return ended(buyTheCheapestFound());
}

bool RoadTaker::showTheWorldsLines() {
    if (!SettingController::getModel().getIgnoreWorld()) return true;
    return openTheChatOn(WORLD_PAGE) && tapIfReachable("btnSetting") && opensSoon("ChatSettingView") &&
           tapIfReachable("wtIgnoreWorld") &&
           comesSoon([] { return !SettingController::getModel().getIgnoreWorld(); }) && tapIfReachable("btn_close") &&
           comesSoon([] { return !game().ui().isOpened("ChatSettingView"); });
}

bool RoadTaker::buyTheCheapestFound() {
    // The cheapest found that another player sells.
    const auto& found = market().getCurTypeGoodDatas();
    const std::string self = MainPlayData::get().getPlayerId();
    const auto cheapest = std::ranges::find_if(found, [&self](const auto& good) { return good.seller_id != self; });
    if (cheapest == found.end()) return giveUp("only his own listings");
    const std::int64_t gold = MainPlayData::get().getGold();
    if (cheapest->total_money > gold) return giveUp(fmt::format("{} gold of {} asked", gold, cheapest->total_money));
    return tapIfReachable(fmt::format("pgvGoods/{}/btnBuy", cheapest - found.begin())) && confirm() &&
           comesSoon([gold] { return MainPlayData::get().getGold() < gold; });
}

bool RoadTaker::sellOnTheMarket() {
    beginRoad();
    if (!openTheSellingWindow()) return false;
    // What he let run out goes up again first.
    const auto& own = market().getMyOnSaleList();
    const auto expired = std::ranges::find_if(own, [](const MarketGoodRecord& good) { return good.deadline <= 0; });
    if (expired != own.end()) {
        const std::int64_t index = expired->index;
        if (!tapIfReachable(fmt::format("lv/{}/btnAgain", expired - own.begin())) || !comesSoon([index] {
                const auto& now = market().getMyOnSaleList();
                const auto found = std::ranges::find(now, index, &MarketGoodRecord::index);
                return found != now.end() && found->deadline > 0;
            }))
            return false;
    }
    // At the market's limit, the first of his listings comes back to make room.
    if (market().getMyOnSaleList().size() >= MarketDefine::CanOnSaleGoodNum && !takeBack(own.front().index))
        return false;
    // One of his stacks on sale at the panel's price, taken back, and put on sale once more.
    const auto first = putAStackOnSale();
    if (!first || !takeBack(*first)) return false;
    const auto again = putAStackOnSale();
    if (!again) return false;
    // The first trader buys it, with gold he has earned elsewhere.
    const auto good = std::ranges::find(market().getMyOnSaleList(), *again, &MarketGoodRecord::index);
    const std::int64_t gold = MainPlayData::get().getGold();
    trader().gm(fmt::format("gold {}", good->total_money));
    trader().send(CS_SALE_BUY{.index = *again});
    if (!comesSoon([index = *again, gold] {
            return !isListed(market().getMyOnSaleList(), index) && MainPlayData::get().getGold() > gold;
        }))
        return false;
    // Another stack left on sale, which the clock's moves may outlast, and called out to the world.
    if (const auto left = putAStackOnSale()) {
        const auto& now = market().getMyOnSaleList();
        const auto row = std::ranges::find(now, *left, &MarketGoodRecord::index);
        tapIfReachable(fmt::format("lv/{}/btnCall", row - now.begin()));
    }
    return ended(true);
}

bool RoadTaker::takeBack(std::int64_t index) {
    const auto& listed = market().getMyOnSaleList();
    const auto row = std::ranges::find(listed, index, &MarketGoodRecord::index);
    return tapIfReachable(fmt::format("lv/{}/btnDown", row - listed.begin())) &&
           comesSoon([index] { return !isListed(market().getMyOnSaleList(), index); });
}

std::optional<std::int64_t> RoadTaker::putAStackOnSale() {
    if (market().getCanSaleItems().empty()) {
        giveUp("nothing of his to sell");
        return std::nullopt;
    }
    if (market().getMyOnSaleList().size() >= MarketDefine::CanOnSaleGoodNum) {
        giveUp("his listings at the market's limit");
        return std::nullopt;
    }
    const std::vector<MarketGoodRecord> before = market().getMyOnSaleList();
    if (!tapIfReachable("pgv2/0") || !tapIfReachable("btnOnSale") ||
        !comesSoon([&before] { return newListing(before).has_value(); }))
        return std::nullopt;
    return newListing(before);
}

void RoadTaker::tradersListAnew() {
    for (std::size_t which = 0; which < TRADER_NAMES.size(); ++which) listAnew(trader(which));
}

void RoadTaker::listAnew(RawPlayer& seller) {
    constexpr int MOST_IN_A_STACK = 20;
    constexpr int LOWEST_UNIT_PRICE = 10, PRICE_STEPS = 90;
    // Goods far apart in the table, listing after listing.
    constexpr std::size_t GOODS_STRIDE = 7919;
    seller.forget();
    seller.send(CS_SALE_MYOWN{});
    const auto own = seller.received<SC_SALE_MYOWN>();
    const std::vector<MarketGoodRecord> listings = own.empty() ? std::vector<MarketGoodRecord>{} : own.back().goods;
    for (const MarketGoodRecord& listing : listings) {
        if (listing.deadline <= server.wholeNow()) seller.send(CS_SALE_ADDOLD{.index = listing.index});
    }
    std::vector<int> sellable;
    for (const ItemDataRow& row : conf(table::item_data)) {
        if (row.market_ftype > 0) sellable.push_back(row.id);
    }
    if (sellable.empty()) return;
    for (auto count = std::ssize(listings); count < MarketDefine::CanOnSaleGoodNum; ++count) {
        const int listing = ++_tradersListings;
        const int tid = sellable.at(static_cast<std::size_t>(listing) * GOODS_STRIDE % sellable.size());
        const int most = conf(table::item_data).find(tid)->maxnum > 1 ? MOST_IN_A_STACK : 1;
        const int items = 1 + listing % most;
        seller.gm(fmt::format("item {} {}", tid, items));
        const auto stack = std::ranges::find(dev::Bag::items(seller.character()), tid, &ItemRecord::tid);
        if (stack == dev::Bag::items(seller.character()).end()) continue;
        seller.send(CS_SALE_ADDNEW{
            .item_id = stack->id, .count = items, .total = items * (LOWEST_UNIT_PRICE + listing % PRICE_STEPS)});
    }
    seller.forget();
}

bool RoadTaker::openTheSellingWindow() {
    return tapHudButton("btnMarket") && opensSoon("MarketView") && tapIfReachable("btnSale") &&
           opensSoon("MarketSaleView");
}
