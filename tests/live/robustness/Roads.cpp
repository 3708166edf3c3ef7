#include "live/robustness/Roads.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "core/net/Net.h"
#include "core/utils/Lang.h"
#include "devserver/topics/bag/Bag.h"
#include "devserver/topics/session/Players.h"
#include "devserver/topics/team/Teams.h"
#include "platform/ui/TextWidget.h"
#include "platform/ui/UI.h"
#include "platform/ui/WidgetManager.h"
#include "platform/ui/rich/RichLabel.h"
#include "protocol/FriendProtocol.h"
#include "protocol/GuildProtocol.h"
#include "protocol/MarketProtocol.h"
#include "protocol/TeamProtocol.h"
#include "schema/item_data.h"
#include "support/WidgetSearch.h"
#include "zelgame/areaWar/AreaWarController.h"
#include "zelgame/areaWar/model/AreaWarModel.h"
#include "zelgame/areaWar/model/constData/AreaWarConst.h"
#include "zelgame/friend/FriendController.h"
#include "zelgame/friend/model/FriendModel.h"
#include "zelgame/friend/model/constData/FriendDefine.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/guild/GuildController.h"
#include "zelgame/guild/model/GuildModel.h"
#include "zelgame/guild/model/constData/GuildDefine.h"
#include "zelgame/market/MarketController.h"
#include "zelgame/market/model/MarketModel.h"
#include "zelgame/playhall/PlayHallController.h"
#include "zelgame/playhall/model/PlayHallModel.h"
#include "zelgame/playhall/model/constData/PlayHallDefine.h"
#include "zelgame/scene/utils/MapTypeUtil.h"
#include "zelgame/team/TeamController.h"
#include "zelgame/team/TeamDefine.h"
#include "zelgame/team/model/TeamModel.h"
#include "zelgame/team/view/TeamFramUI.h"

using namespace std::chrono_literals;

namespace {

/// What a tap takes to answer, and what a window takes to open or a request to be answered.
constexpr auto TAP_SETTLING = 0.5s;
/// A walk across a map, or an answer that the server gives after a pause of its own.
constexpr double WALK_SECONDS = 20;
constexpr double ANSWER_SECONDS = 10;
/// What the player has just gained, shown over the windows until a tap.
constexpr std::string_view GAINS_CARD = "GetItemView";
/// The chat window, which slides out over the HUD's left side from the HUD's strip of the newest lines.
constexpr std::string_view CHAT_WINDOW = "SocialityView";
constexpr std::string_view CHAT_STRIP = "conMsg/bg/message";
constexpr std::string_view WORLD_LINES = "body/lists/world";

GuildModel& guild() {
    return GuildController::getModel();
}

MarketModel& market() {
    return MarketController::getModel();
}

TeamModel& team() {
    return TeamController::getModel();
}

AreaWarModel& war() {
    return AreaWarController::getModel();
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
};

void findLinkHolding(zel::Widget& widget, std::string_view part, ShownLink& found) {
    if (!widget.isVisible() || found.point) return;
    const auto line = Ptr(&widget).as<zel::RichLabel>();
    if (line && line->getText().find(part) != std::string::npos) {
        const auto link = line->getLinkScreenCenter(0);
        const auto over = link ? WidgetSearch::findObstacle(widget, *link) : "it shows no link";
        if (!over) found.point = link;
        found.obstacle = over.value_or("");
    }
    for (const auto child : widget.getWidgets()) findLinkHolding(*child, part, found);
}

/// Whether the point lies on a shown line that holds a link.
bool isOverALine(zel::Widget& widget, engine::Vec2 point) {
    if (!widget.isVisible()) return false;
    const auto line = Ptr(&widget).as<zel::RichLabel>();
    if (line && !line->getLinks().empty()) {
        const engine::Vec2 centre = line->getScreenCenter();
        const engine::Size size = line->getSize();
        if (std::abs(point.x - centre.x) <= size.width / 2 && std::abs(point.y - centre.y) <= size.height / 2)
            return true;
    }
    return std::ranges::any_of(widget.getWidgets(), [point](const auto child) { return isOverALine(*child, point); });
}

Ptr<zel::Widget> findButtonReading(zel::Widget& widget, std::string_view text) {
    if (!widget.isVisible()) return nullptr;
    const auto withText = Ptr(&widget).as<zel::TextWidget>();
    if (withText && widget.isTouchEnabled() && withText->getText() == text) return &widget;
    for (const auto child : widget.getWidgets()) {
        if (const auto found = findButtonReading(*child, text)) return found;
    }
    return nullptr;
}

}  // namespace

bool RoadTaker::changeGuild(const std::string& foundedName) {
    beginRoad();
    if (guild().getHasGuild() && !leaveGuild()) return false;
    if (foundedName.empty()) return ended(joinListedGuild());
    return ended(foundGuild(foundedName) && answerTheGuildsApplicants());
}

bool RoadTaker::leaveGuild() {
    if (!openGuildWindow("GuildView") || !tapTabOf("GuildMemberView")) return false;
    if (guild().isSelfNamedMaster() && guild().getMemberCount() > 1) {
        // The master hands the guild to the first other member of the list, through the member's menu.
        const auto& members = guild().getMemberList();
        const std::string self = MainPlayData::get().getPlayerId();
        const auto other =
            std::ranges::find_if(members, [&self](const auto& member) { return member.playerId != self; });
        if (other == members.end()) return false;
        if (!tapIfReachable(fmt::format("lvGuild/{}", other - members.begin())) || !opensSoon("FriendOperationView"))
            return false;
        if (!tapButtonReading(lang(FriendDefine::PlayerMenuName(PlayerBtnFunction::Demise))) || !confirm())
            return false;
        if (!comesSoon([] { return !guild().isSelfNamedMaster(); })) return false;
    }
    return tapIfReachable("btn_quitguild") && confirm() && comesSoon([] { return !guild().getHasGuild(); });
}

bool RoadTaker::joinListedGuild() {
    // A bot that leads the guild takes the application in after a while.
    constexpr double ACCEPTING_SECONDS = 10;
    if (!openGuildWindow("GuildNotJoinView") || !tapIfReachable("btn_quickjoin")) return false;
    for (double waited = 0; waited < ACCEPTING_SECONDS && !guild().getHasGuild(); waited += FRAME) step();
    return guild().getHasGuild();
}

bool RoadTaker::foundGuild(const std::string& name) {
    if (!openGuildWindow("GuildNotJoinView") || !tapIfReachable("btn_createguild") ||
        !typeIfReachable("Editbox_inputbox", name))
        return false;
    return tapIfReachable("level2") && tapIfReachable("btn_create") && comesSoon([] { return guild().getHasGuild(); });
}

bool RoadTaker::answerTheGuildsApplicants() {
    const std::string companionId = companion().id(), wayfarerId = wayfarer().id();
    for (RawPlayer* other : {&companion(), &wayfarer()}) {
        // Out of the guild he may be in (one the player left to him stays his), he asks into the new one.
        other->send(CS_QUIT_GUILD{});
        other->send(CS_APPLY_GUILD{.guild_id = guild().guildId});
    }
    const auto& applies = guild().applyMyGuildList;
    const auto rowOf = [&applies](const std::string& id) {
        return std::ranges::find(applies, id, &GuildApplyVo::playerId) - applies.begin();
    };
    const auto hasApplied = [&applies, &rowOf](const std::string& id) { return rowOf(id) < std::ssize(applies); };
    if (!comesSoon([&] { return hasApplied(companionId) && hasApplied(wayfarerId); }, ANSWER_SECONDS))
        return giveUp("their applications did not come");
    // The new guild's window may show already.
    if ((!game().ui().isOpened("GuildView") && !openGuildWindow("GuildView")) || !tapTabOf("GuildMemberView") ||
        !tapIfReachable("btn_applylist"))
        return false;
    if (!tapIfReachable(fmt::format("lvApply/{}/btn_refuse", rowOf(wayfarerId))) ||
        !comesSoon([&] { return !hasApplied(wayfarerId); }))
        return false;
    const auto member = [companionId] { return guild().getMemberInfoById(companionId); };
    if (!tapIfReachable(fmt::format("lvApply/{}/btn_agree", rowOf(companionId))) ||
        !comesSoon([&member] { return static_cast<bool>(member()); }) || !tapIfReachable("applyListPopup/btn_close"))
        return false;
    // An elite of the guild for a while.
    using enum PlayerBtnFunction;
    if (!openMemberMenu(companionId) || !tapButtonReading(lang(FriendDefine::PlayerMenuName(GuildPosition))) ||
        !opensSoon("ChangeGuildDutyView") || !tapIfReachable("eliteItem") || !tapIfReachable("btn_appoint") ||
        !comesSoon([&member] { return member() && member()->guildJob == GuildDefine::GUILD_POSITION_ELITE; }))
        return false;
    return befriendAndPart(companionId) && openMemberMenu(companionId) &&
           tapButtonReading(lang(FriendDefine::PlayerMenuName(GuildKickOut))) && confirm() &&
           comesSoon([&member] { return !member(); });
}

bool RoadTaker::befriendAndPart(const std::string& playerId) {
    using enum PlayerBtnFunction;
    const auto isFriend = [playerId] { return FriendController::getModel().isMyFriend(playerId); };
    if (!isFriend()) {
        if (!openMemberMenu(playerId) || !tapButtonReading(lang(FriendDefine::PlayerMenuName(AddFriend)))) return false;
        // He takes the request at once.
        companion().send(CS_ADD_FRIEND_REPLY{.player_id = MainPlayData::get().getPlayerId(), .agree = 1});
        if (!comesSoon(isFriend)) return false;
    }
    return openMemberMenu(playerId) && tapButtonReading(lang(FriendDefine::PlayerMenuName(FriendDel))) && confirm() &&
           comesSoon([&isFriend] { return !isFriend(); });
}

bool RoadTaker::openMemberMenu(const std::string& playerId) {
    const auto& members = guild().getMemberList();
    const auto row = std::ranges::find(members, playerId, &GuildMemberVo::playerId);
    if (row == members.end()) return giveUp("no such member");
    return tapIfReachable(fmt::format("lvGuild/{}", row - members.begin())) && opensSoon("FriendOperationView");
}

bool RoadTaker::enterTheTerritoryWar() {
    beginRoad();
    if (!openTheWarsBrief()) return false;
    return ended(tapIfReachable("btnEnter") && comesSoon(MapTypeUtil::isInAreaWarMap));
}

bool RoadTaker::rideAWarCart() {
    constexpr int ATTACK_SIDE = 1;
    constexpr int SHOTS = 3;
    beginRoad();
    // The trace's cart button walks him to the camp's keeper, whose window then opens.
    if (!MapTypeUtil::isInAreaWarMap() || !comesSoon([this] { return isInGame(); }) || !opensSoon("AreaWarTraceView") ||
        !tapIfReachable("btnExchange") ||
        !comesSoon([] { return game().ui().isOpened("AreaWarExchangeView"); }, WALK_SECONDS))
        return false;
    const auto cart = AreaWarModel::getTankCfg(AreaWarConst::Atk, war().getTankLv());
    if (!cart) return giveUp("no cart of his level");
    const bool paysWithGold = war().getResource() < cart->cost_resource;
    const std::string side = fmt::format("side{}/", ATTACK_SIDE);
    if (paysWithGold && !tapIfReachable(side + "gold")) return false;
    if (!tapIfReachable(side + "btnExchange") || (paysWithGold && !confirm())) return false;
    if (!comesSoon([] { return AreaWarController::get().isTankState(); })) return false;
    for (int shot = 0; shot < SHOTS; ++shot) tapIfReachable("btnFire");
    return ended(tapIfReachable("btnOff") && confirm() &&
                 comesSoon([] { return !AreaWarController::get().isTankState(); }));
}

bool RoadTaker::claimTheWarGift() {
    constexpr int FIRST_GIFT = 1;
    beginRoad();
    // The guild's page of activities leads to the war's brief whether the war runs or not.
    if (!guild().getHasGuild()) return giveUp("in no guild");
    if (!openGuildWindow("GuildView") || !tapTabOf("GuildJoinView") || !tapIfReachable("btnAreaGift") ||
        !opensSoon("AreaWarNewView") || !tapIfReachable("btnWelfare") || !opensSoon("AreaWarWelfareView"))
        return false;
    if (AreaWarController::get().isGetWelfare(FIRST_GIFT)) return giveUp("the gift claimed already");
    return ended(tapIfReachable(fmt::format("gift{}", FIRST_GIFT)) &&
                 comesSoon([] { return AreaWarController::get().isGetWelfare(FIRST_GIFT); }));
}

bool RoadTaker::openTheWarsBrief() {
    if (!tapHudButton("btnPlayHall") || !opensSoon("PlayHallView") || !tapTabOf("BattleFieldTabView")) return false;
    const auto cards = PlayHallController::getModel().getBattleFieldNeedDatas();
    const auto card = std::ranges::find(cards, PlayHallDefine::ActivityIdList::AreaWar, &BattleFieldCard::id);
    if (card == cards.end() || !card->isOngoing) return giveUp("no running war on the card");
    return tapIfReachable(fmt::format("pgvList/{}/btnGo", card - cards.begin())) && opensSoon("AreaWarNewView");
}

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
    if (!openTheChat()) return false;
    constexpr auto SLIDING_IN = 1s;
    advance(SLIDING_IN);
    if (!tapIfReachable("rb1")) return false;
    const std::string call = fmt::format("{}出售{}", TRADER_NAMES.at(which), itemName(live->item_tid));
    constexpr int MOST_SCROLLS = 3;
    ShownLink link;
    const auto isShown = [&] {
        link = {};
        findLinkHolding(*zel::WidgetManager::get().getRootWidget(), call, link);
        return link.point.has_value();
    };
    for (int scrolls = 0; !isShown() && scrolls < MOST_SCROLLS; ++scrolls) {
        if (!comesSoon(isShown)) dragUp(WORLD_LINES);
    }
    if (!link.point) return giveUp(fmt::format("no link of the call to tap ({})", link.obstacle));
    tap(*link.point);
    if (!opensSoon("MarketView") || !comesSoon([] { return !market().getCurTypeGoodDatas().empty(); })) return false;
    return ended(buyTheCheapestFound());
}

bool RoadTaker::openTheChat() {
    // A tap on a line's link follows the link; anywhere else on the strip opens the chat: he taps where no line
    // holds one.
    constexpr std::array ACROSS{0.9F, 0.7F, 0.5F, 0.3F, 0.1F};
    constexpr std::array DOWN{0.5F, 0.2F, 0.8F};
    const auto strip = findWidget(CHAT_STRIP);
    if (!strip) return giveUp("no chat strip to tap");
    const engine::Vec2 centre = strip->getScreenCenter();
    for (const float down : DOWN) {
        for (const float across : ACROSS) {
            const engine::Vec2 point{centre.x + (across - 0.5F) * strip->getWidth(),
                                     centre.y + (down - 0.5F) * strip->getHeight()};
            if (WidgetSearch::findObstacle(*strip, point) || isOverALine(*strip, point)) continue;
            tap(point);
            return opensSoon(CHAT_WINDOW);
        }
    }
    return giveUp("no place of the chat strip to tap");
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

bool RoadTaker::teamUp(TeamWay way) {
    beginRoad();
    if (team().isHasTeam() && !leaveTeam()) return false;
    switch (way) {
        case TeamWay::Apply: return ended(applyToAHallTeam());
        case TeamWay::Match: return ended(matchIntoATeam());
        case TeamWay::Found: return ended(foundATeamAndTakeAnApplicant());
        case TeamWay::Invited: return ended(answerAnInvitation(true));
        case TeamWay::Declined: return ended(answerAnInvitation(false));
    }
    return false;
}

bool RoadTaker::leaveTeam() {
    // The HUD's team tab shows the team's page, with its way out; when that page shows already, the team's window.
    if (!tapHudButton("scTeam")) return false;
    const bool isLeft = tapIfReachable(game().ui().isOpened("TeamUI") ? "delTeamBtn" : "quitTeam");
    return isLeft && confirm() && comesSoon([] { return !team().isHasTeam(); });
}

bool RoadTaker::openTeamHall() {
    return tapHudButton("scTeam") && opensSoon("TeamFramUI");
}

bool RoadTaker::applyToAHallTeam() {
    if (!openTeamHall() || !comesSoon([] { return team().getTabTeamList(0) != nullptr; })) return false;
    const auto& teams = team().getTabTeamList(0)->teamClassList;
    const int level = MainPlayData::get().getLevel();
    const auto open = std::ranges::find_if(teams, [level](const TeamVo& entry) {
        return !entry.isFull() && entry.min_lv <= level && level <= entry.max_lv;
    });
    if (open == teams.end()) return giveUp("no open team of his level in the hall");
    // A bot leader who does not take everyone at once answers after a pause; the companion, when the team is his,
    // takes him in as soon as he sees the application.
    if (!tapIfReachable(fmt::format("lvTeams/{}/applyBtn", open - teams.begin()))) return false;
    companion().send(CS_TEAM_AGREE_APPLY{.player_id = MainPlayData::get().getPlayerId()});
    return comesSoon([] { return team().isHasTeam(); }, ANSWER_SECONDS);
}

bool RoadTaker::matchIntoATeam() {
    constexpr int RING_TAB = 2;
    if (!openTeamHall()) return false;
    const auto hall = game().ui().findView<TeamFramUI>();
    const auto tab = hall ? hall->getTabItem(RING_TAB) : nullptr;
    if (!tab || WidgetSearch::findObstacle(*tab, tab->getScreenCenter())) return giveUp("no ring tab to tap");
    click(tab);
    advance(TAP_SETTLING);
    if (!tapIfReachable("automatchBtn") || !comesSoon([] { return team().getMatchState(); })) return false;
    if (!tapIfReachable("canelBtn") || !comesSoon([] { return !team().getMatchState(); })) return false;
    return tapIfReachable("automatchBtn") && comesSoon([] { return team().isHasTeam(); }, ANSWER_SECONDS);
}

bool RoadTaker::foundATeamAndTakeAnApplicant() {
    if (!openTeamHall() || !tapIfReachable("createTeamBtn") || !comesSoon([] { return team().isHasTeam(); }) ||
        !opensSoon("TeamUI"))
        return false;
    // The call is heard about the village: the companion and the wayfarer ask in first, and a bot too when one is
    // free. The applications wait behind the window's button; the companion is turned away.
    if (!tapIfReachable("teamNoticeBtn")) return false;
    askInAsOtherPlayers();
    const auto applicants = [] { return team().applicants.list().size(); };
    comesSoon([&applicants] { return applicants() > 1; }, ANSWER_SECONDS);
    if (applicants() == 0) return giveUp("nobody asked in");
    if (!tapIfReachable("popupBtn") || !opensSoon("TeamApplyUI")) return false;
    const std::string companionId = companion().id();
    const auto& asking = team().applicants.list();
    const auto turnedAway = std::ranges::find(asking, companionId, [](const auto& applicant) { return applicant->id; });
    if (asking.size() > 1 && turnedAway != asking.end() &&
        (!tapIfReachable(fmt::format("lvApply/{}/refuseBtn", turnedAway - asking.begin())) ||
         !comesSoon([companionId] { return !team().getApplyListMember(companionId); })))
        return false;
    if (!tapIfReachable("lvApply/0/acceptBtn") || !comesSoon([] { return team().getTeamMemberNum() > 1; }) ||
        !tapIfReachable("applyPart/closeBtn"))
        return false;
    if (!game().ui().isOpened("TeamUI") && !(tapHudButton("scTeam") && opensSoon("TeamUI"))) return false;
    // The lead goes to the newcomer, through his slot's menu.
    for (int slot = 1; slot <= TeamDefine::MAX_MEMBER && !game().ui().isOpened("FriendOperationView"); ++slot)
        tapIfReachable(fmt::format("playerstate{}", slot));
    return opensSoon("FriendOperationView") &&
           tapButtonReading(lang(FriendDefine::PlayerMenuName(PlayerBtnFunction::SetLeader))) &&
           comesSoon([] { return !team().isSelfLeader(); });
}

void RoadTaker::askInAsOtherPlayers() {
    dev::Teams& teams = server.topic<dev::Teams>();
    const auto asked = teams.teamOf(MainPlayData::get().getPlayerId());
    if (!asked) return;
    const auto teamId = asked->id;
    const int lowest = asked->minLv;
    for (RawPlayer* other : {&companion(), &wayfarer()}) {
        if (teams.teamOf(other->id())) other->send(CS_TEAM_DELETE{.player_id = other->id()});
        // Those who answer a team's call are of its levels.
        if (baseData(other->character()).level < lowest) other->gm(fmt::format("level {}", lowest));
        other->send(CS_TEAM_APPLY{.team_id = teamId});
    }
}

bool RoadTaker::answerAnInvitation(bool agrees) {
    // The companion asks him into his team, or into a new one.
    companion().send(CS_TEAM_INVITE{.player_id = MainPlayData::get().getPlayerId()});
    if (!opensSoon("TipDialogView")) return false;
    if (!agrees) return decline() && comesSoon([] { return !game().ui().isOpened("TipDialogView"); });
    return tapIfReachable("btn_sure") && comesSoon([] { return team().isHasTeam(); });
}

void RoadTaker::dragUp(std::string_view list) {
    constexpr float REACH = 0.4F;
    const auto widget = findWidget(list);
    if (!widget) return;
    const engine::Vec2 centre = widget->getScreenCenter();
    const float reach = widget->getHeight() * REACH;
    drag({centre.x, centre.y - reach}, {centre.x, centre.y + reach});
    advance(TAP_SETTLING);
}

bool RoadTaker::openTheSellingWindow() {
    return tapHudButton("btnMarket") && opensSoon("MarketView") && tapIfReachable("btnSale") &&
           opensSoon("MarketSaleView");
}

RawPlayer& RoadTaker::companion() {
    if (!_companion) _companion.emplace(server, "云游");
    return *_companion;
}

RawPlayer& RoadTaker::wayfarer() {
    if (!_wayfarer) _wayfarer.emplace(server, "游子");
    return *_wayfarer;
}

RawPlayer& RoadTaker::trader(std::size_t which) {
    auto& trader = _traders.at(which);
    if (!trader) trader.emplace(server, TRADER_NAMES.at(which));
    return *trader;
}

bool RoadTaker::openGuildWindow(std::string_view window) {
    return tapHudButton("btnGuild") && opensSoon(window);
}

bool RoadTaker::tapIfReachable(std::string_view path) {
    // A card of what he has gained closes at a tap anywhere, and he taps it away first.
    if (game().ui().isOpened(GAINS_CARD)) {
        const engine::Size screen = game().getWinSize();
        tap({screen.width / 2, screen.height / 2});
        comesSoon([] { return !game().ui().isOpened(GAINS_CARD); });
    }
    const auto target = findWidget(path);
    if (!target) return giveUp(fmt::format("no {} to tap", path));
    if (const auto over = WidgetSearch::findObstacle(*target, target->getScreenCenter()))
        return giveUp(fmt::format("{} under {}", path, *over));
    click(target);
    advance(TAP_SETTLING);
    return true;
}

bool RoadTaker::typeIfReachable(std::string_view path, std::string_view text) {
    const auto box = findWidget(path);
    if (!box) return giveUp(fmt::format("no {} to type in", path));
    if (const auto over = WidgetSearch::findObstacle(*box, box->getScreenCenter()))
        return giveUp(fmt::format("{} under {}", path, *over));
    type(path, text);
    return true;
}

bool RoadTaker::tapHudButton(std::string_view button) {
    // The chat window slides away first; the menu's side turns; the trace panel, slid away, comes back at its arrow.
    if (button != CHAT_STRIP && game().ui().isOpened(CHAT_WINDOW) &&
        !(tapIfReachable("btnShrink") && comesSoon([] { return !game().ui().isOpened(CHAT_WINDOW); })))
        return false;
    for (const char* turner : {"btnSwitch", "btnHide", "arrowbtn2"}) {
        if (isVisible(button)) break;
        tapIfReachable(turner);
    }
    return tapIfReachable(button);
}

bool RoadTaker::tapTabOf(std::string_view page) {
    const auto tab = frontTabOf(page);
    if (!tab || !tab->item || WidgetSearch::findObstacle(*tab->item, tab->item->getScreenCenter()))
        return giveUp(fmt::format("no tab of {} to tap", page));
    click(tab->item);
    return opensSoon(page);
}

bool RoadTaker::tapButtonReading(std::string_view text) {
    const auto button = findButtonReading(*zel::WidgetManager::get().getRootWidget(), text);
    if (!button || WidgetSearch::findObstacle(*button, button->getScreenCenter()))
        return giveUp(fmt::format("no button {} to tap", text));
    click(button);
    advance(TAP_SETTLING);
    return true;
}

bool RoadTaker::confirm() {
    return opensSoon("TipDialogView") && tapIfReachable("btn_sure");
}

bool RoadTaker::decline() {
    return opensSoon("TipDialogView") && tapIfReachable("btn_cancel");
}

bool RoadTaker::comesSoon(const std::function<bool()>& isDone, double seconds) {
    for (double waited = 0; waited < seconds; waited += FRAME) {
        if (isDone()) return true;
        step();
    }
    return isDone() || giveUp("what was awaited did not come");
}

bool RoadTaker::opensSoon(std::string_view window) {
    return comesSoon([window] { return game().ui().isOpened(window); }) ||
           giveUp(fmt::format("{} did not open", window));
}

void RoadTaker::beginRoad() {
    ++roadsTaken;
    if (_companion) _companion->forget();
    if (_wayfarer) _wayfarer->forget();
    for (auto& trader : _traders) {
        if (trader) trader->forget();
    }
    stoppedAt.clear();
}

bool RoadTaker::giveUp(std::string why) {
    stoppedAt = std::move(why);
    return false;
}

bool RoadTaker::ended(bool isEnded) {
    if (isEnded) ++roadsEnded;
    return isEnded;
}
