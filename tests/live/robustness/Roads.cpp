#include "live/robustness/Roads.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/utils/Lang.h"
#include "platform/ui/TextWidget.h"
#include "platform/ui/UI.h"
#include "platform/ui/WidgetManager.h"
#include "support/WidgetSearch.h"
#include "zelgame/friend/model/constData/FriendDefine.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/guild/GuildController.h"
#include "zelgame/guild/model/GuildModel.h"
#include "zelgame/playhall/PlayHallController.h"
#include "zelgame/playhall/model/PlayHallModel.h"
#include "zelgame/playhall/model/constData/PlayHallDefine.h"
#include "zelgame/scene/utils/MapTypeUtil.h"

using namespace std::chrono_literals;

namespace {

/// What a tap takes to answer, and what a window takes to open or a request to be answered.
constexpr auto TAP_SETTLING = 0.5s;
constexpr double SOON_SECONDS = 5;

GuildModel& guild() {
    return GuildController::getModel();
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
    ++roadsTaken;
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
    ++roadsTaken;
    if (!tapHudButton("btnPlayHall") || !opensSoon("PlayHallView") || !tapTabOf("BattleFieldTabView")) return false;
    const auto cards = PlayHallController::getModel().getBattleFieldNeedDatas();
    const auto card = std::ranges::find(cards, PlayHallDefine::ActivityIdList::AreaWar, &BattleFieldCard::id);
    if (card == cards.end() || !card->isOngoing) return false;
    if (!tapIfReachable(fmt::format("pgvList/{}/btnGo", card - cards.begin())) || !opensSoon("AreaWarNewView"))
        return false;
    return ended(tapIfReachable("btnEnter") && comesSoon(MapTypeUtil::isInAreaWarMap));
}

bool RoadTaker::openGuildWindow(std::string_view window) {
    return tapHudButton("btnGuild") && opensSoon(window);
}

bool RoadTaker::tapIfReachable(std::string_view path) {
    const auto target = findWidget(path);
    if (!target || WidgetSearch::findObstacle(*target, target->getScreenCenter())) return false;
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
    if (!tab || !tab->item || WidgetSearch::findObstacle(*tab->item, tab->item->getScreenCenter())) return false;
    click(tab->item);
    return opensSoon(page);
}

bool RoadTaker::tapButtonReading(std::string_view text) {
    const auto button = findButtonReading(*zel::WidgetManager::get().getRootWidget(), text);
    if (!button || WidgetSearch::findObstacle(*button, button->getScreenCenter())) return false;
    click(button);
    advance(TAP_SETTLING);
    return true;
}

bool RoadTaker::confirm() {
    return opensSoon("TipDialogView") && tapIfReachable("btn_sure");
}

bool RoadTaker::comesSoon(const std::function<bool()>& isDone) {
    for (double waited = 0; waited < SOON_SECONDS; waited += FRAME) {
        if (isDone()) return true;
        step();
    }
    return isDone();
}

bool RoadTaker::opensSoon(std::string_view window) {
    return comesSoon([window] { return game().ui().isOpened(window); });
}

bool RoadTaker::ended(bool isEnded) {
    if (isEnded) ++roadsEnded;
    return isEnded;
}
