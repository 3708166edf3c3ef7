#include "live/robustness/Roads.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/net/Net.h"
#include "core/utils/Lang.h"
#include "platform/ui/TextWidget.h"
#include "platform/ui/UI.h"
#include "platform/ui/WidgetManager.h"
#include "protocol/SysProtocol.h"
#include "schema/item_data.h"
#include "support/WidgetSearch.h"
#include "zelgame/areaWar/AreaWarController.h"
#include "zelgame/areaWar/model/AreaWarModel.h"
#include "zelgame/areaWar/model/constData/AreaWarConst.h"
#include "zelgame/friend/model/constData/FriendDefine.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/guild/GuildController.h"
#include "zelgame/guild/model/GuildModel.h"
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

std::string itemName(const std::string& tid) {
    const auto row = conf(table::item_data).find(std::stoi(tid));
    return row ? row->name : std::string();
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
    return ended(foundedName.empty() ? joinListedGuild() : foundGuild(foundedName));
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
    if (!openGuildWindow("GuildNotJoinView") || !tapIfReachable("btn_createguild") || !isVisible("Editbox_inputbox"))
        return false;
    type("Editbox_inputbox", name);
    return tapIfReachable("level2") && tapIfReachable("btn_create") && comesSoon([] { return guild().getHasGuild(); });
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
    if (!guild().getHasGuild() || !openGuildWindow("GuildView") || !tapTabOf("GuildJoinView") ||
        !tapIfReachable("btnAreaGift") || !opensSoon("AreaWarNewView") || !tapIfReachable("btnWelfare") ||
        !opensSoon("AreaWarWelfareView"))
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
    if (!isVisible("ebInput")) return giveUp("no search box");
    type("ebInput", name);
    if (!tapIfReachable("btnSearch")) return false;
    if (!comesSoon([] {
            return market().getCurTypeInfo().searchType == MarketDefine::SearchResultType &&
                   !market().getCurTypeGoodDatas().empty();
        }))
        return giveUp("the search found nothing");
    const MarketGoodRecord cheapest = market().getCurTypeGoodDatas().front();
    const std::int64_t gold = MainPlayData::get().getGold();
    if (cheapest.total_money > gold) return giveUp(fmt::format("{} gold of {} asked", gold, cheapest.total_money));
    if (cheapest.seller_id == MainPlayData::get().getPlayerId()) return giveUp("his own listing");
    return ended(tapIfReachable("pgvGoods/0/btnBuy") && confirm() &&
                 comesSoon([gold] { return MainPlayData::get().getGold() < gold; }));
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
    // A bot leader who does not take everyone at once answers after a pause.
    return tapIfReachable(fmt::format("lvTeams/{}/applyBtn", open - teams.begin())) &&
           comesSoon([] { return team().isHasTeam(); }, ANSWER_SECONDS);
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
    // The call is heard about the village, and a bot asks in; his application waits behind the window's button.
    if (!tapIfReachable("teamNoticeBtn") || !comesSoon([] { return team().checkApplyList(); }, ANSWER_SECONDS) ||
        !tapIfReachable("popupBtn") || !opensSoon("TeamApplyUI") || !tapIfReachable("lvApply/0/acceptBtn") ||
        !comesSoon([] { return team().getTeamMemberNum() > 1; }) || !tapIfReachable("applyPart/closeBtn"))
        return false;
    if (!game().ui().isOpened("TeamUI") && !(tapHudButton("scTeam") && opensSoon("TeamUI"))) return false;
    // The lead goes to the newcomer, through his slot's menu.
    for (int slot = 1; slot <= TeamDefine::MAX_MEMBER && !game().ui().isOpened("FriendOperationView"); ++slot)
        tapIfReachable(fmt::format("playerstate{}", slot));
    return opensSoon("FriendOperationView") &&
           tapButtonReading(lang(FriendDefine::PlayerMenuName(PlayerBtnFunction::SetLeader))) &&
           comesSoon([] { return !team().isSelfLeader(); });
}

bool RoadTaker::answerAnInvitation(bool agrees) {
    // A bot about the village asks him into its team, as another player would.
    sendNetMsg(CS_GM_COMMAND{"teaminvite"});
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

bool RoadTaker::openGuildWindow(std::string_view window) {
    return tapHudButton("btnGuild") && opensSoon(window);
}

bool RoadTaker::tapIfReachable(std::string_view path) {
    const auto target = findWidget(path);
    if (!target) return giveUp(fmt::format("no {} to tap", path));
    if (const auto over = WidgetSearch::findObstacle(*target, target->getScreenCenter()))
        return giveUp(fmt::format("{} under {}", path, *over));
    click(target);
    advance(TAP_SETTLING);
    return true;
}

bool RoadTaker::tapHudButton(std::string_view button) {
    for (const char* turner : {"btnSwitch", "btnHide"}) {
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
