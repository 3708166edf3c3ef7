/*
 * Draws two windows of the merge rush ranks: the target awards of one type, and the rank lists
 * with a tab for each type offered. The award window draws at once from the model's panel, again
 * whenever a panel comes, and ticks its countdown each second. The rank window works by asking:
 * pressing a tab clears the rows and sends a request, and the rows and the player's own row are
 * drawn when the list event for the chosen type arrives. `selectType` and `selectIndex` must stay
 * in step, since the first filters the answers and the second detects a repeated press.
 */
#include "zelgame/mergeRankActivity/view/MergeRankActivityListViews.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/managers/ConfigManager.h"
#include "core/ui/IconPaths.h"
#include "core/utils/Lang.h"
#include "platform/base/Numbers.h"
#include "platform/ui/Checkbox.h"
#include "schema/merge_rank_activity_cfg.h"
#include "texts/common.h"
#include "texts/mergeRankActivity.h"
#include "zelgame/common/AwardClaim.h"
#include "zelgame/common/ClaimButton.h"
#include "zelgame/common/RankMark.h"
#include "zelgame/common/RewardStrip.h"
#include "zelgame/global/GameData.h"
#include "zelgame/global/GlobalController.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/mergeRankActivity/MergeRankActivityController.h"
#include "zelgame/mergeRankActivity/MergeRankActivityEvents.h"
#include "zelgame/mergeRankActivity/model/MergeRankActivityModel.h"
#include "zelgame/mergeRankActivity/model/constData/MergeRankActivityDefine.h"
#include "zelgame/props/PropsController.h"
#include "zelgame/props/view/PropItem.h"
#include "zelgame/tip/TipController.h"
#include "zelgame/vip/VipDefine.h"

namespace {

using TargetRow = layout::ServerMergerMoneyRebate::WtTarget;
using RankRow = layout::ServerMergerRanking::RankItem;
using namespace MergeRankActivityDefine;
constexpr int CLAIMED_BOX = 0;
constexpr int BUTTON_BOX = 1;
// PLAIN_PLACE_FACE below serves twice in showListPlace: as the face handed to RankMark and as the
// test for showing the label.
constexpr int PLAIN_PLACE_FACE = 3;
constexpr int MEDAL_STATE_BASE = 0;
constexpr double LIST_TICK = 1;

MergeRankActivityModel& listModel() {
    return MergeRankActivityController::getModel();
}

std::string centred(const std::string& text) {
    return "<font align = 'center'>" + text + "</font>";
}

/// A medal, a number on its plate, or for no place the words alone: the plate holds a number, not a word.
template <class Place>
void showListPlace(const Place& picture, const zel::Handle<zel::Label>& label, int place, const std::string& plain) {
    // Worked out for place 0 too: the picture is hidden then, but the face still decides whether
    // the words show.
    const int face = RankMark::faceOf(place, MEDAL_STATE_BASE, PLAIN_PLACE_FACE);
    picture->setState(face);
    picture->setVisible(place > 0);
    label->setVisible(face == PLAIN_PLACE_FACE);
    label->setText(plain);
}

}  // namespace

void MergeRankActivityNoRankAwardView::addAllGlobalEventHandler() {
    UnFullScreenViewMaster::addAllGlobalEventHandler();
    // drawList takes no event, so a panel of any type redraws the rows of `_selectType`.
    addGlobalEventHandler<Event::UpdateMergeRankActivityPanel>(&MergeRankActivityNoRankAwardView::drawList);
}

void MergeRankActivityNoRankAwardView::active(int type) {
    _selectType = type;
    drawList();
    drawCountdown();
    // The window can be activated again for another type while its timer runs; without this the
    // old timer would go on beside the new one.
    killTimer(_countdown);
    // Started whatever drawCountdown found just before: for a type that has ended or not begun,
    // the first tick stops it again.
    _countdown = setTimer(LIST_TICK, [this] { drawCountdown(); });
}

void MergeRankActivityNoRankAwardView::drawList() {
    const auto& panel = listModel().getMergeRankActivityPanelVo(_selectType);
    const auto config = MergeRankActivityModel::getTypeConfig(_selectType);
    _ui.lvTargets->setItemCount(countOf(panel.no_rank_awards));
    for (int at = 0; at < countOf(panel.no_rank_awards); ++at) {
        const TargetRow row{_ui.lvTargets->getItem(at)};
        const auto& target = panel.no_rank_awards.at(static_cast<std::size_t>(at));
        // The texts are found by the row's `sort`, not by `at`, because the model has ordered the
        // rows by state. A target the table lacks keeps its list item, but hidden.
        const auto texts = config ? findNth(config->targets, target.sort) : nullptr;
        row->setVisible(texts.get() != nullptr);
        if (!texts) continue;
        row.rlCond->setText(strArgSub(texts->target_desc, target.target_value_min));
        // Reaching the target exactly is enough: 99 of 100 is red, 100 of 100 green. The colour
        // compares the numbers, while the button follows the state the server sent, so a green row
        // may still be waiting for its award.
        const char* colour = panel.first_value < target.target_value_min ? "#fb1a1a" : "#00b011";
        row.rlProgress->setText(fmt::format("<font color= {} align = 'right' >({}/{})</font>", colour,
                                            panel.first_value, target.target_value_min));
        const bool isClaimed = target.state == AwardClaimed;
        RewardStrip::show(row.lvAwards, target.awards, {.isGot = isClaimed});
        row.scBtn->setState(isClaimed ? CLAIMED_BOX : BUTTON_BOX);
        const bool isClaimable = target.state == AwardClaimable;
        ClaimButton::show(row.scBtn.btnGet, isClaimable ? AwardClaimState::CanGet : AwardClaimState::CanNotGet,
                          {.isSmall = true});
        // The handler copies what it needs, because `target` refers into the model's panel, which
        // the next packet replaces. Repeated presses are held back by the controller's latch.
        bindEvent(row.scBtn.btnGet, [type = _selectType, sort = target.sort, isClaimable] {
            if (isClaimable) return MergeRankActivityController::get().reqMergeRankActivityAward(type, sort);
            TipController::get().showMsgOnNode(lang(text::AwardConditionNotMet));
        });
    }
    _ui.lvTargets->jumpToTop();
}

// The caption keeps its last text once the type has ended.
void MergeRankActivityNoRankAwardView::drawCountdown() {
    const auto state = listModel().getMergeRankActivityStateVo(_selectType);
    const auto config = MergeRankActivityModel::getTypeConfig(_selectType);
    // The timer is left running here, so if the state comes later the caption appears with the
    // next tick.
    if (!state || !config) return;
    const std::int64_t now = GameData::get().getServerTime();
    if (now < state->start_time) {
        // The stored id is set to 0 as the timer is killed, so active() does not later kill by an
        // id that is out of use.
        killTimer(std::exchange(_countdown, 0));
        _ui.rlTime->setText(fmt::format("<font color='#00b011'>{}</font>", lang(text::OpensOnDay, config->start_day)));
        return;
    }
    // Counts to the end itself, without the hour for which the model still calls the type open.
    // With an end of 5000, at 4940 it shows 60 seconds, and from 5000 on the timer stops.
    const std::int64_t left = std::max<std::int64_t>(0, state->end_time - now);
    if (left == 0) return killTimer(std::exchange(_countdown, 0));
    _ui.rlTime->setText(AwardClaim::remainingTimeText(left));
}

void MergeRankActivityRankListView::onCreate() {
    _ui.labEmpty->setText(lang(text::MergeRankNobodyYet));
}

void MergeRankActivityRankListView::bindAllEvents() {
    bindEvent(_ui.btnHelp, [this] {
        // Help needs both a text for the type and its table row; otherwise the button does
        // nothing.
        if (const auto help = MergeRankActivityRankHelp(selectType);
            help && MergeRankActivityModel::getTypeConfig(selectType)) {
            TipController::get().showHelp(lang(*help), _ui.btnHelp->getScreenCenter());
        }
    });
}

void MergeRankActivityRankListView::addAllGlobalEventHandler() {
    UnFullScreenViewMaster::addAllGlobalEventHandler();
    addGlobalEventHandler(&MergeRankActivityRankListView::onRankList);
}

void MergeRankActivityRankListView::active(int type) {
    // Must be set before buildTabs, which presses the tab of this type.
    defindeType = type;
    buildTabs();
    // Comes after buildTabs, since pressing the tab is what sets `selectType`. These two types get
    // their title before the list arrives, the others in drawOwnRow. Both are named types, so the
    // text can be dereferenced without a test.
    if (selectType == MergeRankFetterTab || selectType == MergeRankConsumeTab) {
        _ui.labValueTitle->setText(lang(*MergeRankActivityRankTitle(selectType)));
    }
}

// Without this, opening the window again on the same tab would look like a repeated press in
// pressTab, and no list would be asked for. A late answer for the former type no longer matches
// either.
void MergeRankActivityRankListView::deactive() {
    selectType = 0;
    selectIndex = 0;
}

// A type that had not started when the strip was made refuses its tab until the window opens again.
void MergeRankActivityRankListView::buildTabs() {
    const auto& types = listModel().getMergeRankActivityTabList();
    _ui.lvTabs->setItemCount(countOf(types));
    for (int position = 1; position <= countOf(types); ++position) {
        const int type = nth(types, position);
        // Positions count from 1, as pressTab and `selectIndex` expect, while the list's items
        // count from 0.
        const auto tab = _ui.lvTabs->getItem(position - 1).as<zel::Checkbox>();
        const auto config = MergeRankActivityModel::getTypeConfig(type);
        tab->setText(config ? config->name : std::to_string(type));
        tab->setSelected(false);
        const int state = listModel().getMergeRankActivityOpenState(type);
        tab->getChild("imgEnded")->setVisible(state == StateEnded);
        bindEvent(tab, [this, position, hasStarted = state != StateNotStarted] { pressTab(position, hasStarted); });
    }
    const auto wanted = std::ranges::find(types, defindeType);
    // Found at offset 2, the type has position 3. The `true` skips the test for the start, so the
    // window can open on a type that has not begun; a type not offered presses nothing.
    if (wanted != types.end()) pressTab(static_cast<int>(wanted - types.begin()) + 1, true);
}

void MergeRankActivityRankListView::pressTab(int position, bool hasStarted) {
    const auto& types = listModel().getMergeRankActivityTabList();
    const int type = nth(types, position);
    // Sets every tab from `selectIndex`, so a refused or repeated press leaves the chosen tab
    // marked. It reads the member when called, which is why a new choice is stored before mark()
    // runs.
    const auto mark = [&] {
        for (int each = 1; each <= countOf(types); ++each) {
            _ui.lvTabs->getItem(each - 1).as<zel::Checkbox>()->setSelected(each == selectIndex);
        }
    };
    if (!hasStarted) {
        mark();
        const auto config = MergeRankActivityModel::getTypeConfig(type);
        return TipController::get().showMsgOnNode(lang(text::OpensOnDay, config ? config->start_day : 0));
    }
    // A press on the chosen tab sends no new request and keeps the rows that stand.
    if (position == selectIndex) return mark();
    selectIndex = position;
    selectType = type;
    mark();
    clearRows();
    MergeRankActivityController::get().reqMergeRankActivityRank(type);
}

// Another type's rows, or those of an earlier opening, do not stand under the type chosen while its list is asked for.
void MergeRankActivityRankListView::clearRows() {
    _ui.lvRank->setItemCount(0);
    _ui.labEmpty->setVisible(false);
}

void MergeRankActivityRankListView::onRankList(const Event::UpdateMergeRankActivityRankList& event) {
    // After quick presses on 7 and then 8, the answer for 7 may come while 8 is chosen; the model
    // keeps it, but it is not drawn.
    if (event.type != selectType) return;
    const auto list = listModel().getMergeRankActivityRankVo(selectType);
    const int count = list ? countOf(*list) : 0;
    _ui.labEmpty->setVisible(count == 0);
    _ui.lvRank->setItemCount(count);
    for (int at = 0; at < count; ++at) {
        const RankRow row{_ui.lvRank->getItem(at)};
        const auto& entry = list->at(static_cast<std::size_t>(at));
        // The place is the entry's position in the list, not a field of it, so the rows rely on
        // the server's order. A vacant entry still takes its place: the third stays third.
        const int place = at + 1;
        const bool isVacant = entry.player_name.empty();
        row.name->setText(isVacant ? lang(text::MergeRankVacant) : entry.player_name);
        const std::int64_t need = listModel().getCurRankNeedTargetValue(selectType, place);
        // A vacant place shows the value needed to take it, from the panel's place rows. If the
        // panel is missing or no row holds the place, the need is 0 and the text stays empty.
        const std::string value = !isVacant  ? std::to_string(entry.first_value)
                                  : need > 0 ? lang(text::MergeRankVacantNeed, need)
                                             : std::string();
        row.rlValue->setText(centred(value));
        row.vipIcon->setVisible(entry.vip > 0);
        if (entry.vip > 0) row.vipIcon->setPictureName(VipDefine::VipIcons(entry.vip));
        row.titleIcon->setVisible(entry.suffix_id > 0);
        if (entry.suffix_id > 0) row.titleIcon->setPictureName(IconPaths::getFameTitleIcon(entry.suffix_id));
        row.select->setVisible(false);
        row.own->setVisible(entry.player_id == MainPlayData::get().getPlayerId());
        showListPlace(row.spPlace, row.labPlace, place, std::to_string(place));
        row.stripe->setVisible(place % 2 == 0);
        bindEvent(row.name, [id = entry.player_id] { GlobalController::get().sendUpdateHelperInfo(id); });
    }
    _ui.lvRank->jumpToTop();
    // The own row is drawn from here and nowhere else, so it too waits for the list.
    drawOwnRow();
}

void MergeRankActivityRankListView::drawOwnRow() {
    const auto& player = MainPlayData::get();
    // Value and place come from the panel, not the list, so a player outside the list still sees a
    // value. Before the panel comes they read as 0 and unranked.
    const auto& panel = listModel().getMergeRankActivityPanelVo(selectType);
    _ui.myRow.myName->setText(player.name);
    _ui.myRow.myVip->setVisible(player.getVip() > 0);
    if (player.getVip() > 0) _ui.myRow.myVip->setPictureName(VipDefine::VipIcons(player.getVip()));
    _ui.myRow.myTitle->setVisible(player.fameTitleId > 0);
    if (player.fameTitleId > 0) _ui.myRow.myTitle->setPictureName(IconPaths::getFameTitleIcon(player.fameTitleId));
    // Without a text or a table row the title keeps what it showed before.
    if (const auto title = MergeRankActivityRankTitle(selectType);
        title && MergeRankActivityModel::getTypeConfig(selectType)) {
        _ui.labValueTitle->setText(lang(*title));
    }
    _ui.myRow.rlMyValue->setText(centred(std::to_string(panel.first_value)));
    const std::string plain = panel.self_rank == 0 ? lang(text::NotOnRankList) : std::to_string(panel.self_rank);
    showListPlace(_ui.myRow.spMyPlace, _ui.myRow.labMyPlace, panel.self_rank, plain);
    // Strictly past the end: with an end of 5000 the note appears at 5001, without waiting out the
    // extra hour. A type without a state has the end 0 and counts as over.
    const bool isOver = listModel().getMergeRankActivityEndTime(selectType) < GameData::get().getServerTime();
    _ui.rlNote->setVisible(isOver);
    if (isOver)
        _ui.rlNote->setText("<font align = 'center' color = '#fc1b1b'>" + lang(text::ActivityNotOpen) + "</font>");
}
