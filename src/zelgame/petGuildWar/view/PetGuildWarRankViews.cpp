/*
 * Paints the ranking, result and award windows from the war model and the award tables. Opening
 * the ranking or result window sends requests to the server, and the update events that follow
 * reset a grid to the length of its list. The grid raises ItemAdd for a row, and the handler bound
 * there passes the matching entry to WarRankRows, which also fills the player's own row. Without
 * an own entry the ranking window leaves that row alone, while the result window writes a
 * not-ranked one. The award window sends no request and rebuilds its single list from the tables
 * when a tab is chosen.
 */
#include "zelgame/petGuildWar/view/PetGuildWarRankViews.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/managers/ConfigManager.h"
#include "core/utils/Lang.h"
#include "platform/ui/Events.h"
#include "schema/award.h"
#include "schema/pet_pvp.h"
#include "texts/common.h"
#include "texts/petGuildWar.h"
#include "zelgame/common/AwardCells.h"
#include "zelgame/common/RankMark.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/guild/GuildController.h"
#include "zelgame/guild/model/GuildModel.h"
#include "zelgame/petGuildWar/PetGuildWarController.h"
#include "zelgame/petGuildWar/PetGuildWarEvents.h"
#include "zelgame/petGuildWar/model/PetGuildWarModel.h"
#include "zelgame/petGuildWar/view/WarViewTools.h"
#include "zelgame/props/view/PropItem.h"
#include "zelgame/vip/VipDefine.h"

namespace {

using WarViews::fromTheEnd;
using WarViews::war;

/// These lists number their medals from 0.
constexpr int RANK_MEDAL_BASE = 0;
// Guild jobs 1 to 5 take the states 0 to 4 in showMember, so a player without an entry gets the
// state after them.
constexpr int NO_JOB_STATE = 5;
// Key into the award table; the first entry of that row is what the lucky line of the personal
// awards shows.
constexpr int LUCKY_AWARD_SHOWN = 191002;
constexpr std::size_t AWARD_CELLS = 3;
const char* const NOT_IN_GUILD = "未加入帮会";
// Keys given to setTabs and compared with what selectTab receives. The meaning depends on the
// window: First is the personal list in the ranking and award windows, but the member list in the
// result window.
enum Tabs { First = 1, Second = 2, Third = 3 };

void setWarTitle(SmallTabWindowBase& window, std::map<int, std::string> tabs) {
    window.setTitle(lang(text::WarRanking));
    window.setTabs(std::move(tabs));
}

// Visibility is set both ways because the own row is filled repeatedly, and a badge left from an
// earlier fill has to go when the level is 0.
void showVip(const layout::PetContendRankLine& line, int vip) {
    line.imgVip->setVisible(vip > 0);
    if (vip > 0) line.imgVip->setPictureName(VipDefine::VipIcons(vip));
}

// Empty for a player with no guild, which guildNameOf then turns into the not-in-a-guild text.
std::string ownGuild() {
    const auto& guild = GuildController::getModel();
    return guild.getHasGuild() ? guild.getMyGuildName() : std::string();
}

}  // namespace

namespace WarRankRows {

std::string guildNameOf(const std::string& name) {
    return name.empty() ? NOT_IN_GUILD : name;
}

void showPlace(const layout::PetContendRankLine& line, int place) {
    RankMark::show(line.medal, line.labRank, place, RANK_MEDAL_BASE);
    // The stripe goes by place and not by row index: it falls on places 2, 4 and so on, and also
    // on an unranked 0.
    line.imgBg->setVisible(place % 2 == 0);
}

// With guildRule off, an empty guild name leaves the label blank; with it on, the label says the
// player has no guild. The ranking window passes false and the result window true.
void showPersonal(const layout::PetContendRankLine& line, const GuildWarPersonalRank& rank, bool guildRule) {
    showPlace(line, rank.rank);
    showVip(line, rank.vip_level);
    line.labName->setText(rank.player_name);
    line.labGuild->setVisible(true);
    line.labGuild->setText(guildRule ? guildNameOf(rank.guild_name) : rank.guild_name);
    line.labScore->setText(std::to_string(rank.score));
    line.labExtra->setVisible(false);
}

void showGuild(const layout::PetContendRankLine& line, const GuildWarGuildRank& rank, bool guildRule) {
    showPlace(line, rank.rank);
    line.labName->setText(guildRule ? guildNameOf(rank.guild_name) : rank.guild_name);
    line.labScore->setText(std::to_string(rank.score));
    line.labExtra->setVisible(false);
}

void showMember(const layout::PetContendRankLine& line, const GuildWarMemberRank& rank) {
    showPlace(line, rank.rank);
    showVip(line, rank.vip_level);
    line.imgJob->setVisible(true);
    // The job is clamped before it becomes a state, so a value outside 1 to 5 still picks an
    // existing picture: 0 gives state 0, 3 gives 2 and 9 gives 4.
    line.imgJob->setState(std::clamp(rank.guild_job, 1, 5) - 1);
    line.labName->setText(rank.player_name);
    line.labScore->setText(std::to_string(rank.score));
    line.labExtra->setVisible(false);
}

}  // namespace WarRankRows

PetGuildWarRankView::PetGuildWarRankView(const ViewContext& context) : SmallTabWindow(context) {
    setWarTitle(*this, {{First, lang(text::WarPersonalTab)}, {Second, lang(text::WarGuildTab)}});
}

void PetGuildWarRankView::bindAllEvents() {
    // The entry is read from the model when the row is added, not when the grid was reset. A
    // change to the length of the list therefore needs a new reset, which the update events below
    // bring about.
    bindEvent(_ui.personalPanel.gdPersonal, zel::ItemAdd, [](const zel::ItemEvent& event) {
        WarRankRows::showPersonal(layout::PetContendRankLine{event.item},
                                  fromTheEnd(war().getPersonalRankList(), event.index), false);
    });
    bindEvent(_ui.guildPanel.gdGuild, zel::ItemAdd, [](const zel::ItemEvent& event) {
        WarRankRows::showGuild(layout::PetContendRankLine{event.item},
                               fromTheEnd(war().getGuildRankList(), event.index), false);
    });
}

void PetGuildWarRankView::addAllGlobalEventHandler() {
    // The base class registers handlers of its own here; without this call they would be lost to
    // the override.
    SmallTabWindow::addAllGlobalEventHandler();
    // The list and the player's own entry have separate events, so one handler serves both and
    // repaints both, whichever comes first.
    addGlobalEventHandler<Event::UpdatePersonalRankList, Event::UpdateMyPersonalRank>(
        &PetGuildWarRankView::showPersonal);
    addGlobalEventHandler<Event::UpdateGuildRankList, Event::UpdateMyGuildRank>(&PetGuildWarRankView::showGuild);
}

void PetGuildWarRankView::active() {
    auto& controller = PetGuildWarController::get();
    controller.sendPersonRankList();
    controller.sendGuildRankList();
    controller.sendMyRankInfo();
    // The requests go out first, but their answers come later as events, so what is painted on
    // opening is what the model already holds.
    SmallTabWindow::active();
}

void PetGuildWarRankView::selectTab(int tab) {
    _ui.personalPanel->setVisible(tab == First);
    _ui.guildPanel->setVisible(tab == Second);
    showPersonal();
    showGuild();
}

void PetGuildWarRankView::showPersonal() {
    _ui.personalPanel.gdPersonal->reset(static_cast<int>(war().getPersonalRankList().size()));
    // Until an own entry is known the row keeps its present content; compare the result window,
    // which fills in a not-ranked row.
    if (const auto& own = war().getMyPersonalRank())
        WarRankRows::showPersonal(_ui.personalPanel.myPersonal, *own, false);
}

void PetGuildWarRankView::showGuild() {
    _ui.guildPanel.gdGuild->reset(static_cast<int>(war().getGuildRankList().size()));
    if (const auto& own = war().getMyGuildRank()) WarRankRows::showGuild(_ui.guildPanel.myGuild, *own, false);
}

PetGuildWarResultView::PetGuildWarResultView(const ViewContext& context) : SmallTabWindow(context) {
    setWarTitle(
        *this,
        {{First, lang(text::WarMemberTab)}, {Second, lang(text::WarGuildTab)}, {Third, lang(text::WarPersonalTab)}});
}

void PetGuildWarResultView::bindAllEvents() {
    bindEvent(_ui.btnReport, [] { PetGuildWarController::get().openReportView(); });
    bindEvent(_ui.memberPanel.gdMember, zel::ItemAdd, [](const zel::ItemEvent& event) {
        WarRankRows::showMember(layout::PetContendRankLine{event.item},
                                fromTheEnd(war().getSelfGuildMemberRank(), event.index));
    });
    bindEvent(_ui.guildPanel.gdGuild, zel::ItemAdd, [](const zel::ItemEvent& event) {
        WarRankRows::showGuild(layout::PetContendRankLine{event.item},
                               fromTheEnd(war().getGuildRankList(), event.index), true);
    });
    bindEvent(_ui.personalPanel.gdPersonal, zel::ItemAdd, [](const zel::ItemEvent& event) {
        WarRankRows::showPersonal(layout::PetContendRankLine{event.item},
                                  fromTheEnd(war().getPersonalRankList(), event.index), true);
    });
}

void PetGuildWarResultView::addAllGlobalEventHandler() {
    SmallTabWindow::addAllGlobalEventHandler();
    addGlobalEventHandler<Event::UpdatePersonalRankList, Event::UpdateMyPersonalRank>(
        &PetGuildWarResultView::showPersonal);
    addGlobalEventHandler<Event::UpdateGuildRankList, Event::UpdateMyGuildRank>(&PetGuildWarResultView::showGuild);
    addGlobalEventHandler<Event::UpdateSelfGuildMemberRank>(&PetGuildWarResultView::showMembers);
}

void PetGuildWarResultView::active() {
    auto& controller = PetGuildWarController::get();
    controller.sendPersonRankList();
    controller.sendGuildRankList();
    controller.sendSelfGuildMemberRank();
    controller.sendMyRankInfo();
    SmallTabWindow::active();
}

void PetGuildWarResultView::selectTab(int tab) {
    _ui.noGuildPanel->setVisible(false);
    _ui.memberPanel->setVisible(tab == First);
    _ui.guildPanel->setVisible(tab == Second);
    _ui.personalPanel->setVisible(tab == Third);
    // showMembers tests getChosenTab and not the tab passed here, so the base class must have
    // stored the new choice before it calls this method, or the no-guild panel follows the old
    // one.
    showMembers();
    showGuild();
    showPersonal();
}

void PetGuildWarResultView::showMembers() {
    const auto& members = war().getSelfGuildMemberRank();
    _ui.memberPanel.gdMember->reset(static_cast<int>(members.size()));
    // The panel needs three things at once: the member tab, an empty list and no guild. A guild
    // member whose list is empty just sees an empty grid.
    _ui.noGuildPanel->setVisible(getChosenTab() == First && members.empty() &&
                                 !GuildController::getModel().getHasGuild());
    const auto& row = _ui.memberPanel.myMember;
    const std::string& name = MainPlayData::get().playerName;
    // There is no separate own entry for members, so it is looked up by player name, from the end
    // of the list as the rows are shown.
    const auto own = std::ranges::find_if(members.rbegin(), members.rend(),
                                          [&](const GuildWarMemberRank& m) { return m.player_name == name; });
    if (own != members.rend()) return WarRankRows::showMember(row, *own);
    row.imgVip->setVisible(false);
    row.labScore->setText("0");
    row.labName->setText(name);
    // An earlier fill may have left a medal showing in place of the number, so both are set here,
    // or the not-ranked text could stay hidden beside an old medal.
    row.medal->setVisible(false);
    row.labRank->setVisible(true);
    row.labRank->setText(lang(text::NotRanked));
    row.imgJob->setVisible(true);
    row.imgJob->setState(NO_JOB_STATE);
}

void PetGuildWarResultView::showPersonal() {
    _ui.personalPanel.gdPersonal->reset(static_cast<int>(war().getPersonalRankList().size()));
    const auto& row = _ui.personalPanel.myPersonal;
    if (const auto& own = war().getMyPersonalRank()) return WarRankRows::showPersonal(row, *own, true);
    row.imgVip->setVisible(false);
    row.labScore->setText("0");
    row.labGuild->setVisible(true);
    row.labGuild->setText(WarRankRows::guildNameOf(ownGuild()));
    row.labName->setText("");
    row.medal->setVisible(false);
    row.labRank->setVisible(true);
    row.labRank->setText(lang(text::NotRanked));
}

void PetGuildWarResultView::showGuild() {
    _ui.guildPanel.gdGuild->reset(static_cast<int>(war().getGuildRankList().size()));
    const auto& row = _ui.guildPanel.myGuild;
    // The own entry wins when there is one; otherwise the row shows a score of 0 under the
    // player's guild name, or the no-guild text.
    if (const auto& own = war().getMyGuildRank()) return WarRankRows::showGuild(row, *own, true);
    row.labScore->setText("0");
    row.labName->setText(WarRankRows::guildNameOf(ownGuild()));
    row.medal->setVisible(false);
    row.labRank->setVisible(true);
    row.labRank->setText(lang(text::NotRanked));
}

PetGuildWarAwardView::PetGuildWarAwardView(const ViewContext& context) : SmallTabWindow(context) {
    setWarTitle(*this, {{First, lang(text::WarPersonalAwards)}, {Second, lang(text::WarGuildAwards)}});
}

void PetGuildWarAwardView::selectTab(int tab) {
    // Both tabs share this list and the fill methods append to it, so the lines of the previous
    // tab must go first.
    _ui.lvAward->clearItems();
    if (tab == First) return showPersonalAwards();
    showGuildAwards();
}

namespace {

// One place gives a single number and a span gives both ends: 1 and 1 become 1, while 4 and 10
// become 4-10, set into the rank text.
std::string rangeText(int best, int worst) {
    return lang(text::RankN, best == worst ? std::to_string(best) : fmt::format("{}-{}", best, worst));
}

void fillAwardLine(const layout::PetContendAward::AwardLine& line, std::size_t row, const std::string& rank,
                   const std::string& way, const std::vector<RewardRecord>& awards) {
    // Here the stripe goes by the line's index from 0, so the second, fourth and later even lines
    // have it.
    line.imgBg->setVisible(row % 2 == 1);
    line.labRank->setText(rank);
    line.labWay->setText(way);
    AwardCells::fill(AwardCells::placesOf(line.item), awards, {.hidesEmpty = true});
}

}  // namespace

void PetGuildWarAwardView::showPersonalAwards() {
    const auto& rows = conf(table::pet_war_person_award);
    const std::size_t n = rows.size();
    const std::string way = lang(text::WarPersonalAwardWay);
    std::size_t row = 0;
    for (const PetWarPersonAwardRow& award : rows) {
        if (++row == n) break;
        fillAwardLine(_ui.lvAward->addItem<layout::PetContendAward::AwardLine>(), row - 1,
                      rangeText(award.ranking_max, award.ranking_min), way, award.ranking_award);
    }
    std::vector<RewardRecord> lucky;
    // A missing or empty award row leaves the list empty; the lucky line is still added, just
    // without an award.
    if (const auto luckyRow = conf(table::award).find(LUCKY_AWARD_SHOWN); luckyRow && !luckyRow->index.empty())
        lucky.push_back({.tid = luckyRow->index.front().tid});
    fillAwardLine(_ui.lvAward->addItem<layout::PetContendAward::AwardLine>(), n - 1, lang(text::WarLuckyRow), way,
                  lucky);
    // An empty table has no last row, and stepping back from its end would be undefined.
    if (n == 0) return;
    const auto& last = *std::prev(rows.end());
    fillAwardLine(_ui.lvAward->addItem<layout::PetContendAward::AwardLine>(), n, lang(text::WarTakingPart), way,
                  last.ranking_award);
}

void PetGuildWarAwardView::showGuildAwards() {
    const std::string way = lang(text::WarGuildAwardWay);
    std::size_t row = 0;
    for (const PetWarGuildAwardRow& award : conf(table::pet_war_guild_award)) {
        fillAwardLine(_ui.lvAward->addItem<layout::PetContendAward::AwardLine>(), row++,
                      rangeText(award.ranking_max, award.ranking_min), way, award.ranking_award);
    }
}
