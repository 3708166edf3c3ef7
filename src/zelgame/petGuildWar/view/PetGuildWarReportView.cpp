/*
 * Shows the running war: a filtered list of battles, two rankings with the player's own entries,
 * and a line of totals. Opening the window subscribes to live updates and sends the requests, then
 * paints what the model holds; later events repaint the part they concern. Choosing a filter
 * copies the matching reports into _shown and resets the grid, whose ItemAdd handler turns a
 * report into two lines of text through WarReportLines::of. Closing the window ends the
 * subscription.
 */
#include "zelgame/petGuildWar/view/PetGuildWarReportView.h"

#include "core/Audio.h"
#include "core/GameMode.h"
#include "core/ui/UIUtil.h"
#include "core/utils/Lang.h"
#include "platform/ui/Checkbox.h"
#include "platform/ui/Events.h"
#include "platform/ui/rich/Markup.h"
#include "texts/common.h"
#include "texts/petGuildWar.h"
#include "zelgame/common/RankMark.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/guild/GuildController.h"
#include "zelgame/guild/model/GuildModel.h"
#include "zelgame/pet/PetController.h"
#include "zelgame/petGuildWar/PetGuildWarController.h"
#include "zelgame/petGuildWar/PetGuildWarEvents.h"
#include "zelgame/petGuildWar/model/PetGuildWarModel.h"
#include "zelgame/petGuildWar/view/WarViewTools.h"

namespace {

using WarViews::fromTheEnd;
using WarViews::war;

using namespace PetGuildWarConst;

/// The war's medals are numbered by place.
constexpr int REPORT_MEDAL_BASE = 1;
// States of the tag picture on a battle line. The values are passed straight to setState, so they
// must keep the order of its pictures.
enum Tag { Self = 0, OwnGuild = 1, Other = 2 };
enum OwnState { Ranked = 0, Unranked = 1 };

// One fighter's part of a report, so that winner and loser can be swapped as a whole. The names
// are already escaped for markup, and whatever is compared with them must be escaped too.
struct Side {
    std::string player;
    std::string guild;
    std::int64_t score;
    std::int64_t contribution;
};

Side attackerOf(const GuildWarReport& r) {
    return {zel::escapeMarkup(r.attack_player_name), zel::escapeMarkup(r.attack_guild_name), r.attack_score,
            r.attack_guild_contribution};
}

Side defenderOf(const GuildWarReport& r) {
    return {zel::escapeMarkup(r.defend_player_name), zel::escapeMarkup(r.defend_guild_name), r.defend_score,
            r.defend_guild_contribution};
}

std::string ownGuildName() {
    const auto& guild = GuildController::getModel();
    return guild.getHasGuild() ? guild.getMyGuildName() : std::string();
}

}  // namespace

// Starts from the attacker's bye line and the winner's score line, then replaces them as the
// result and the filter demand. Names come in raw and are escaped inside, so callers must not
// escape them first.
WarReportLines WarReportLines::of(const GuildWarReport& report, int filter, const std::string& playerName,
                                  const std::string& guildName) {
    const bool defenderWon = report.result == Result::DefenderWon;
    const GuildWarReport& r = report;
    // A result other than DefenderWon makes the attacker the winner. That includes NoBattle, so
    // the score line of a bye carries the attacker's numbers.
    const Side winner = defenderWon ? defenderOf(r) : attackerOf(r);
    const Side loser = defenderWon ? attackerOf(r) : defenderOf(r);
    const Side attacker = attackerOf(r);
    WarReportLines lines{
        .first = lang(text::WarReportBye, attacker.player, attacker.guild),
        .second = lang(text::WarReportScore, r.kill_count, winner.score, winner.score, winner.contribution),
        .canReplay = r.result != Result::NoBattle};
    if (r.result == Result::NoBattle) return lines;
    // The sides hold escaped names, so a raw name containing markup characters would not match its
    // own report.
    const std::string player = zel::escapeMarkup(playerName);
    const std::string guild = zel::escapeMarkup(guildName);
    const auto isOurs = [&](const Side& side) {
        // Without the test for an empty guild, a player in no guild would claim the battles of
        // other guildless players.
        return side.player == player || (!guild.empty() && side.guild == guild);
    };
    const std::string won = lang(text::WarReportWin, winner.player, winner.guild, loser.player, loser.guild);
    // The winner is tried first, so a battle between two members of the own guild is told as a
    // win. Under an own filter, a battle the own guild lost to a stranger falls to the next
    // branch, which swaps the names and takes the loser's numbers.
    if (filter == ReportFilter::All || isOurs(winner)) {
        lines.first = won;
    } else if (isOurs(loser)) {
        lines.first = lang(text::WarReportLoss, loser.player, loser.guild, winner.player, winner.guild);
        lines.second = lang(text::WarReportLossScore, loser.score, loser.score, loser.contribution);
    }
    return lines;
}

void PetGuildWarReportView::bindAllEvents() {
    bindEvent(_ui.btnAll, [this] { choose(ReportFilter::All); });
    bindEvent(_ui.btnGuild, [this] { choose(ReportFilter::Guild); });
    bindEvent(_ui.btnPersonal, [this] { choose(ReportFilter::Personal); });
    bindEvent(_ui.gdReport, zel::ItemAdd, &PetGuildWarReportView::onReportAdd);
    // Reports come in portions: active asks for one, and reaching the bottom asks for the next.
    // Its update event then runs showReports.
    bindEvent(_ui.gdReport, zel::ScrollToBottom, [] { PetGuildWarController::get().getNextReport(); });
    bindEvent(_ui.gdPersonal, zel::ItemAdd, [](const zel::ItemEvent& event) {
        const auto& ranks = war().getPersonalRankList();
        fillPersonal(layout::PetContendRankLine{event.item}, fromTheEnd(ranks, event.index));
    });
    bindEvent(_ui.gdGuild, zel::ItemAdd, [](const zel::ItemEvent& event) {
        const auto& ranks = war().getGuildRankList();
        fillGuild(layout::PetContendRankLine{event.item}, fromTheEnd(ranks, event.index));
    });
}

void PetGuildWarReportView::addAllGlobalEventHandler() {
    addGlobalEventHandler<Event::UpdatePersonalRankList>(&PetGuildWarReportView::showPersonalRanks);
    addGlobalEventHandler<Event::UpdateGuildRankList>(&PetGuildWarReportView::showGuildRanks);
    addGlobalEventHandler<Event::UpdateMyPersonalRank, Event::UpdateMyGuildRank>(
        &PetGuildWarReportView::showOwnEntries);
    addGlobalEventHandler<Event::UpdatePetGuildWarReport>(&PetGuildWarReportView::showReports);
}

void PetGuildWarReportView::active() {
    setTitle(lang(text::PetGuildWarName));
    auto& controller = PetGuildWarController::get();
    // Starts the live updates; deactive must send the matching close, or the server is not told to
    // stop.
    controller.sendRealtimeUpdatePetWarJoin();
    controller.sendPersonRankList();
    controller.sendGuildRankList();
    controller.sendMyRankInfo();
    controller.getNextReport();
    controller.sendSelfGuildReport();
    showPersonalRanks();
    showGuildRanks();
    showOwnEntries();
    choose(ReportFilter::All);
    showOverview();
}

void PetGuildWarReportView::deactive() {
    PetGuildWarController::get().sendCloseRealtimeUpdatePetWarJoin();
}

void PetGuildWarReportView::choose(int filter) {
    // The sound is for a change of filter, so pressing the chosen one again is silent, though it
    // still returns to the top and refreshes the list.
    if (filter != _filter) game().audio().playEffect("ui_yqdj");
    _filter = filter;
    _ui.btnAll->setSelected(filter == ReportFilter::All);
    _ui.btnGuild->setSelected(filter == ReportFilter::Guild);
    _ui.btnPersonal->setSelected(filter == ReportFilter::Personal);
    _ui.gdReport->jumpToTop();
    showReports();
}

void PetGuildWarReportView::showReports() {
    // _shown is a copy, so the rows keep matching the count given to reset even if the model's
    // list grows before the grid asks for them. onReportAdd must read from it and not from the
    // model.
    switch (_filter) {
        case ReportFilter::Guild: _shown = war().getGuildReport(); break;
        case ReportFilter::Personal: _shown = war().getPersonalReport(); break;
        default: _shown = war().getAllReport();
    }
    _ui.gdReport->reset(static_cast<int>(_shown.size()));
    showOverview();
}

void PetGuildWarReportView::onReportAdd(const zel::ItemEvent& event) {
    const layout::PetContendActuralresult::ReportLine line{event.item};
    const GuildWarReport& report = _shown.at(event.index);
    const std::string& player = MainPlayData::get().playerName;
    const std::string guild = ownGuildName();
    line.imgBg->setVisible(event.index % 2 == 1);
    // Raw names are compared with raw names here; the escaping is left to WarReportLines::of. A
    // battle of the player's own is tagged as such even when it also counts for the guild.
    const bool isSelf = report.attack_player_name == player || report.defend_player_name == player;
    const bool isGuild = !guild.empty() && (report.attack_guild_name == guild || report.defend_guild_name == guild);
    line.imgTag->setState(isSelf ? Self : isGuild ? OwnGuild : Other);
    const WarReportLines lines = WarReportLines::of(report, _filter, player, guild);
    line.labLine1->setText(lines.first);
    line.labLine2->setText(lines.second);
    line.btnReplay->setVisible(lines.canReplay);
    // The id is captured by value, since the report is a reference into _shown and the next
    // showReports replaces that list.
    bindEvent(line.btnReplay, [id = report.report_id] { PetController::get().sendLookPetBattleReport(id); });
}

void PetGuildWarReportView::fillPersonal(const layout::PetContendRankLine& line, const GuildWarPersonalRank& rank) {
    RankMark::show(line.medal, line.labRank, rank.rank, REPORT_MEDAL_BASE);
    line.labName->setText(rank.player_name);
    line.labScore->setText(std::to_string(rank.score));
    line.labExtra->setText(UIUtil::toChangeNumber(rank.all_pet_cur_hp));
}

void PetGuildWarReportView::fillGuild(const layout::PetContendRankLine& line, const GuildWarGuildRank& rank) {
    RankMark::show(line.medal, line.labRank, rank.rank, REPORT_MEDAL_BASE);
    line.labName->setText(rank.guild_name);
    line.labScore->setText(std::to_string(rank.score));
    line.labExtra->setText(std::to_string(rank.live_member));
}

void PetGuildWarReportView::showPersonalRanks() {
    _ui.gdPersonal->reset(static_cast<int>(war().getPersonalRankList().size()));
}

void PetGuildWarReportView::showGuildRanks() {
    _ui.gdGuild->reset(static_cast<int>(war().getGuildRankList().size()));
}

// The two entries tell unranked in different ways: the player by place 0, the guild by an empty
// name. An entry that has not come yet leaves its row as it is.
void PetGuildWarReportView::showOwnEntries() {
    if (const auto& own = war().getMyPersonalRank()) {
        fillPersonal(_ui.myPersonal, *own);
        _ui.myPersonal.imgState->setVisible(true);
        _ui.myPersonal.imgState->setState(own->rank == 0 ? Unranked : Ranked);
    }
    if (const auto& own = war().getMyGuildRank()) {
        fillGuild(_ui.myGuild, *own);
        _ui.myGuild.imgState->setVisible(true);
        _ui.myGuild.imgState->setState(own->guild_name.empty() ? Unranked : Ranked);
    }
}

// Without a sign-up the line says so and the totals are not read. After one, it shows the
// contribution once the war is over for the player, and kills with contribution before that.
// showReports calls this too, so new reports also refresh the totals.
void PetGuildWarReportView::showOverview() {
    std::string line = lang(text::WarNotSignedUp);
    if (war().getSignState()) {
        line = war().getIsOver() ? lang(text::WarOut, war().getContribution())
                                 : lang(text::WarTally, war().getKillTotal(), war().getContribution());
    }
    _ui.labOverview->setText(line);
}
