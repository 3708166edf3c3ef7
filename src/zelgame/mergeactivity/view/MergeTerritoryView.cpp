/*
 * Draws the merge territory page and the ranking window of its guilds from one record in the merge
 * activity model, read afresh through territory(). The page redraws as a whole when the record
 * arrives, but only its participation panel once that award is claimed; the ranking window is
 * filled as it becomes active. Both read the record's war time the same way: 0 means no time is
 * set, 1 means the war has started, and other values are the moment a countdown runs to. Each
 * class stops its countdown on deactivation.
 */
#include "zelgame/mergeactivity/view/MergeTerritoryView.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/GameMode.h"
#include "core/ui/UI.h"
#include "core/ui/WidgetEffects.h"
#include "core/utils/Lang.h"
#include "core/utils/Time.h"
#include "platform/base/Numbers.h"
#include "platform/ui/rich/Markup.h"
#include "texts/common.h"
#include "texts/mergeactivity.h"
#include "zelgame/areaWar/AreaWarController.h"
#include "zelgame/common/AwardClaim.h"
#include "zelgame/common/RankMark.h"
#include "zelgame/common/RewardStrip.h"
#include "zelgame/guild/GuildController.h"
#include "zelgame/guild/model/GuildModel.h"
#include "zelgame/mergeactivity/MergeActivityController.h"
#include "zelgame/mergeactivity/MergeActivityEvents.h"
#include "zelgame/mergeactivity/model/MergeActivityModel.h"
#include "zelgame/mergeactivity/model/constData/MergeActivityDefine.h"
#include "zelgame/playhall/PlayHallController.h"
#include "zelgame/playhall/model/PlayHallModel.h"
#include "zelgame/playhall/model/constData/PlayHallDefine.h"
#include "zelgame/props/PropsController.h"
#include "zelgame/props/view/PropItem.h"
#include "zelgame/tip/TipController.h"

namespace {

using PlaceRow = layout::ServerAreaWarRanking::WtPlace;
using GuildRow = layout::ServerAreaWarRanklist::WtInfo::WtRow;
constexpr int JOIN_EFFECT = 70084;
/// Strips of more cells than this can be dragged.
constexpr int FIXED_CELLS = 5;
/// Places from this one on share the plain face, with the place's number.
constexpr int PLAIN_PLACE = 4;
// The picture state for places past 4 and for no place at all; places 1 to 4 take states 0 to 3.
constexpr int NO_PLACE_PICTURE = 4;
constexpr int WAR_STARTED = 1;

const MergeTerritoryRecord& territory() {
    return MergeActivityController::getModel().getMergeTerritoryData();
}

// A second sign of the war beside the record: the held warTime may still be a moment to count to
// when the play hall already reports the war running.
bool isWarRunning() {
    return PlayHallController::getModel().checkIsActivityIng(PlayHallDefine::ActivityIdList::AreaWar);
}

std::string rightAligned(const std::string& text) {
    return "<font align=right>" + text + "</font>";
}

// Shows the two leading units and drops the rest: 1 day 2 hours 3 minutes gives the day text with
// 1 and 2, and anything under an hour gives minutes and seconds.
std::string warCountdownText(std::int64_t left) {
    const auto span = Time::getDHMSByTime(static_cast<double>(left));
    if (span.days > 0) return lang(text::MergeWarInDays, span.days, span.hours);
    if (span.hours > 0) return lang(text::MergeWarInHours, span.hours, span.minutes);
    return lang(text::MergeWarInMinutes, span.minutes, static_cast<int>(span.seconds));
}

// Chooses units as warCountdownText does, but wraps the result in a colour tag, so it belongs in a
// label that reads markup.
std::string rankCountdownText(std::int64_t left) {
    const auto span = Time::getDHMSByTime(static_cast<double>(left));
    std::string time;
    if (span.days > 0) {
        time = lang(text::SpanDaysHours, span.days, span.hours);
    } else if (span.hours > 0) {
        time = lang(text::SpanHoursMinutes, span.hours, span.minutes);
    } else {
        time = lang(text::SpanMinutesSeconds, span.minutes, static_cast<int>(span.seconds));
    }
    return fmt::format("<font color=#00b011>{}</font>", time);
}

template <class Strip>
void fillStrip(const Strip& strip, const std::vector<RewardRecord>& awards, bool isGot) {
    // Five awards stay fixed and six can be dragged. The same strip is filled again on a refresh,
    // so it is put back to its first cell in case it was dragged.
    RewardStrip::show(strip, awards, {.isGot = isGot});
    strip->jumpToTop();
    strip->setScrollEnabled(countOf(awards) > FIXED_CELLS);
}

// Serves both the list rows and the own guild's row, whose widgets share these names. Rank 2 takes
// state 1 with its number hidden, rank 4 takes state 3 with plainText shown, and ranks 0 and 5
// both take state 4 with plainText.
template <class Place>
void showPlace(const Place& place, int rank, const std::string& plainText) {
    const bool isPlain = rank >= PLAIN_PLACE || rank <= 0;
    place.spPlace->setState(rank > 0 ? std::min(rank - 1, NO_PLACE_PICTURE) : NO_PLACE_PICTURE);
    place.labNum->setVisible(isPlain);
    place.labNum->setText(plainText);
}

}  // namespace

void MergeTerritoryView::onCreate() {
    _ui.btnWar.imgWar->setPictureName("icons/playhall/041.png");
    _ui.btnGuild.imgGuild->setPictureName("icons/playhall/018.png");
}

void MergeTerritoryView::bindAllEvents() {
    bindEvent(_ui.btnRank, [] { game().ui().open<MergeTerritoryRankView>(); });
    bindEvent(_ui.btnWar, [] { AreaWarController::get().openEnter(); });
    bindEvent(_ui.btnGuild, [] { GuildController::get().openEnter(); });
    bindEvent(_ui.scJoin.btnGet, [] { MergeActivityController::get().csGetMergeTerritoryAward(); });
    // Closes the MergeActivityView window by its name, not just this page.
    bindEvent(_ui.btnClose, [] { game().ui().close("MergeActivityView"); });
}

void MergeTerritoryView::addAllGlobalEventHandler() {
    // A new record can change every panel; a claimed award changes only the participation state,
    // so the place rows keep their scroll position.
    addGlobalEventHandler<Event::MergeTerritoryInfoInit>(&MergeTerritoryView::refresh);
    addGlobalEventHandler<Event::MergeTerritoryAfterGotAward>(&MergeTerritoryView::refreshJoin);
}

void MergeTerritoryView::active(int /*tab*/, const ViewArg& /*sub*/) {
    refresh();
}

void MergeTerritoryView::refresh() {
    refreshPlaces();
    refreshJoin();
    refreshRightPanel();
}

// The rows follow every panel, a row for each place that has awards.
void MergeTerritoryView::refreshPlaces() {
    const auto& record = territory();
    // The items must exist before the loop fetches them by position; at counts rows, since the
    // places themselves need not be consecutive.
    _ui.lvPlaces->setItemCount(countOf(record.rankAwards));
    int at = 0;
    for (const auto& [place, awards] : record.rankAwards) {
        const PlaceRow row{_ui.lvPlaces->getItem(at++)};
        // Place 2 gives face 1; place 7 is held to 4 and gives face 3, with the 7 written on it.
        row.wtFace.spFace->setState(std::clamp(place, 1, PLAIN_PLACE) - 1);
        row.wtFace.labNum->setVisible(place >= PLAIN_PLACE);
        row.wtFace.labNum->setText(std::to_string(place));
        // A place that no guild holds still shows its awards, with an empty guild text. The guild
        // name goes into markup here, so it is escaped to keep a "<" in it from being read as a
        // tag.
        const auto guild = findIn(record.rankList, place);
        row.wtFace.rlGuild->setText(guild ? lang(text::MergeTerritoryGuild, zel::escapeMarkup(guild->guild_name)) : "");
        fillStrip(row.lvAwards, awards, false);
    }
    _ui.lvPlaces->jumpToTop();
}

void MergeTerritoryView::refreshJoin() {
    const auto& record = territory();
    fillStrip(_ui.lvJoin, record.joinAwards, record.joinAwardState == MergeActivityDefine::AlreadyGot);
    // A state outside 0 to 2 is pulled to the nearer end, so the widget is never given an index
    // beyond these three.
    _ui.scJoin->setState(std::clamp(record.joinAwardState, 0, 2));
    // Removed first on every refresh, so that repeated refreshes don't stack the effect and a
    // claimed award loses it.
    WidgetEffects::removeEffect(_ui.scJoin.btnGet, JOIN_EFFECT);
    if (record.joinAwardState == MergeActivityDefine::CanGet) WidgetEffects::addEffect(_ui.scJoin.btnGet, JOIN_EFFECT);
}

void MergeTerritoryView::refreshRightPanel() {
    const auto& record = territory();
    _ui.labMyRank->setText(RankMark::placeText(record.myRank));
    if (record.warTime == 0) return _ui.rlWarTime->setText(rightAligned(lang(text::NotOpenYet)));
    if (record.warTime == WAR_STARTED || isWarRunning()) return showWarStarted();
    // A running countdown keeps its target and is not restarted by a refresh; deactive stops it,
    // so the next activation starts one from the record of that time.
    if (_warTime.isRunning()) return;
    // The countdown doesn't run beyond the merge activities: the earlier of the war time and their
    // end is the target.
    const std::int64_t target = std::min(record.warTime, MergeActivityController::getModel().getMergeActivityEndTime());
    _warTime.start(
        target, [this](std::int64_t left) { _ui.rlWarTime->setText(rightAligned(warCountdownText(left))); },
        [this] { showWarStarted(); });
}

void MergeTerritoryView::showWarStarted() {
    // Stopped before the text is written, so that no later tick replaces it with a remaining time.
    // This is reached both from a refresh and from the countdown's own end.
    _warTime.stop();
    _ui.rlWarTime->setText(rightAligned(lang(text::MergeWarStarted)));
}

void MergeTerritoryRankView::bindAllEvents() {
    bindEvent(_ui.btnHelp, [this] {
        TipController::get().showHelp(lang(text::MergeTerritoryHelp), _ui.btnHelp->getScreenCenter(),
                                      lang(text::PromptTitle));
    });
}

void MergeTerritoryRankView::active() {
    // No place is chosen on opening; fillRows hides the mark on each row to match.
    _chosen = 0;
    const bool hasGuilds = !territory().rankList.empty();
    _ui.wtInfo->setVisible(hasGuilds);
    _ui.wtEmpty->setVisible(!hasGuilds);
    if (!hasGuilds) return showEmpty();
    fillRows();
    fillMine();
}

void MergeTerritoryRankView::fillRows() {
    const auto& guilds = territory().rankList;
    _ui.wtInfo.lvRank->setItemCount(countOf(guilds));
    int at = 0;
    for (const auto& [place, guild] : guilds) {
        const GuildRow row{_ui.wtInfo.lvRank->getItem(at++)};
        row.labName->setText(guild.guild_name);
        showPlace(row, place, std::to_string(place));
        row.imgChoose->setVisible(false);
        row.imgStripe->setVisible(place % 2 == 0);
        // The place is captured by copy, since the loop's binding is gone by the time the row is
        // pressed.
        bindEvent(row, [this, place] { choose(place); });
    }
    _ui.wtInfo.lvRank->jumpToTop();
}

void MergeTerritoryRankView::choose(int place) {
    _chosen = place;
    int at = 0;
    // Walks the guilds in the order fillRows laid them out, so position pairs each row with its
    // place. Every row is set, which also clears the previous choice.
    for (const auto& [each, guild] : territory().rankList) {
        GuildRow{_ui.wtInfo.lvRank->getItem(at++)}.imgChoose->setVisible(each == _chosen);
    }
}

void MergeTerritoryRankView::fillMine() {
    const auto& mine = _ui.wtInfo.wtMine;
    const auto& guild = GuildController::getModel();
    const std::string name = guild.getHasGuild() ? guild.getMyGuildName() : "";
    mine.labName->setText(name.empty() ? "无" : name);
    const int rank = territory().myRank;
    // Places 1 to 4 count as ranked here and show their number or picture; 0 and places from 5 on
    // show the not-ranked words.
    const bool isRanked = rank >= 1 && rank < PLAIN_PLACE + 1;
    mine.imgNotRanked->setVisible(!isRanked);
    showPlace(mine, rank, isRanked ? std::to_string(rank) : lang(text::NotRanked));
    if (rank > PLAIN_PLACE) mine.spPlace->setState(std::min(rank - 1, NO_PLACE_PICTURE));
}

void MergeTerritoryRankView::showEmpty() {
    const auto& record = territory();
    const auto clear = [this] {
        _ui.wtEmpty.rlCountdown->setText("");
        _ui.wtEmpty.labLead->setText("");
    };
    // Without a war time the labels stay as they are. Otherwise they are emptied at once for a
    // started war, or by the same function when the countdown ends.
    if (record.warTime == 0) return;
    if (record.warTime == WAR_STARTED || isWarRunning()) return clear();
    _warTime.start(
        record.warTime, [this](std::int64_t left) { _ui.wtEmpty.rlCountdown->setText(rankCountdownText(left)); },
        clear);
}
