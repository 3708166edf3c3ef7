/*
 * Shows the ranking of one activity type with a tab for each type that keeps a rank list, and the
 * player's own row. Opening draws just the tabs; the rows and the own row are drawn when
 * RankActivityRankListUpdate arrives. A tab click changes `_lookType` and requests that type's
 * ranking, which leads back to the same event.
 */
#include "zelgame/openactivity/view/OpenActivityPromtRankListView.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/managers/ConfigManager.h"
#include "core/ui/IconPaths.h"
#include "core/utils/Lang.h"
#include "platform/base/Numbers.h"
#include "platform/ui/Events.h"
#include "schema/rank_activity_cfg.h"
#include "texts/common.h"
#include "texts/openactivity.h"
#include "zelgame/global/GameData.h"
#include "zelgame/global/GlobalController.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/openactivity/OpenActivityController.h"
#include "zelgame/openactivity/OpenActivityEvents.h"
#include "zelgame/openactivity/model/OpenActivityModel.h"
#include "zelgame/openactivity/model/constData/OpenActivityDefine.h"
#include "zelgame/openactivity/view/RankActivityTimes.h"
#include "zelgame/tip/TipController.h"
#include "zelgame/vip/VipController.h"
#include "zelgame/vip/VipDefine.h"

namespace {

using namespace OpenActivityDefine;

constexpr int LIST_TAB_SELECTED = 0;
constexpr int LIST_TAB_PLAIN = 1;
// The state after the badge states: places 1 to 3 use states 0 to 2, and later places share this
// one with a number.
constexpr int PLAIN_RANK = 3;
constexpr int BADGES = 3;

const RankActivityRecords& ranks() {
    return OpenActivityController::getModel().rankActivities();
}

// Rank types count from 1, so type 2 reads entry 1. Types outside the table take the nearest
// entry: 0 reads the first, 12 the ninth.
int byType(const std::array<int, 9>& texts, int rankType) {
    return texts.at(std::clamp(rankType, 1, static_cast<int>(texts.size())) - 1);
}

std::string centred(std::int64_t value) {
    return fmt::format("<font align = 'center'>{}</font>", value);
}

}  // namespace

void OpenActivityPromtRankListView::bindAllEvents() {
    bindEvent(_ui.pgvRank, zel::ItemAdd, &OpenActivityPromtRankListView::onRowAdd);
    bindEvent(_ui.btnQuestion, [this] {
        TipController::get().showHelp(lang(byType(RANK_ACTIVITY_RANK_LIST_LANG, _lookType)),
                                      _ui.btnQuestion->getScreenCenter());
    });
}

// The list is drawn before the own row, because `drawOwnRow` empties the list again when there is
// no panel data for the type.
void OpenActivityPromtRankListView::addAllGlobalEventHandler() {
    addGlobalEventHandler<Event::RankActivityRankListUpdate>([this] {
        drawList();
        drawOwnRow();
    });
}

// Sends no request itself: the window that opens this one asks for the ranking, and the event then
// fills the rows.
void OpenActivityPromtRankListView::active(int rankType) {
    _lookType = rankType;
    drawTabs();
}

void OpenActivityPromtRankListView::drawTabs() {
    _rankTableList.clear();
    // Sorting works on a copy, so the order in the records is untouched.
    std::vector<RankActivityTab> tabs = ranks().getRankActivityTabTypeList();
    std::ranges::stable_sort(tabs, std::ranges::less{}, &RankActivityTab::sort);
    const auto& table = ConfigManager::getConfig<RankActivityCfgRow>(table::rank_activity_cfg);
    _ui.lvTabList->clearItems();
    for (const RankActivityTab& tab : tabs) {
        const auto row = table.find(tab.rankType);
        if (!row || row->special != RankActivitySpecailTag::HaveRankList) continue;
        // Ids are added in step with the tab items, so that `onTabClicked` can match item and type
        // by index. The skip above must therefore stay ahead of both.
        _rankTableList.push_back(tab.rankType);
        const auto state = ranks().getRankActivityStateByType(tab.rankType);
        const bool ended = state && state->end_time < GameData::get().getServerTime();
        const auto item = _ui.lvTabList->addItem<layout::OpenServerRanking::ScTabItem>();
        item.imgSelect.labName->setText(row->name);
        item.imgNormal.labName->setText(row->name);
        item.imgSelect.endTag->setVisible(ended);
        item.imgNormal.endTag->setVisible(ended);
        item->setState(tab.rankType == _lookType ? LIST_TAB_SELECTED : LIST_TAB_PLAIN);
        bindEvent(item, [this, type = tab.rankType] { onTabClicked(type); });
    }
}

void OpenActivityPromtRankListView::onTabClicked(int rankType) {
    const auto state = ranks().getRankActivityStateByType(rankType);
    // A type that has not started only shows its opening day on a tip; the selected tab and
    // `_lookType` stay as they are.
    if (state && state->start_time > GameData::get().getServerTime()) {
        const int day = RankActivityTimes::openingDay(GameData::get().getOpenTime(), state->start_time);
        return TipController::get().showMsgOnNode(lang(text::RankActivityOpensOnDay, day));
    }
    _lookType = rankType;
    // The existing tabs switch their look in place, without rebuilding the list.
    for (int at = 0; at < countOf(_rankTableList); ++at) {
        const layout::OpenServerRanking::ScTabItem item{_ui.lvTabList->getItem(at)};
        item->setState(_rankTableList.at(at) == rankType ? LIST_TAB_SELECTED : LIST_TAB_PLAIN);
    }
    OpenActivityController::get().sendRankActivityRank(rankType);
}

void OpenActivityPromtRankListView::drawList() {
    const auto list = ranks().getRankListByType(_lookType);
    // No list for the type is treated as an empty one, which shows the empty sign. The rows are
    // stored before `reset`, because `onRowAdd` reads them by index.
    _rankListData = list ? *list : std::vector<RankActivityRankRow>{};
    _ui.pgvRank->reset(countOf(_rankListData));
    _ui.wtEmpty->setVisible(_rankListData.empty());
    _ui.pgvRank->jumpToTop();
}

void OpenActivityPromtRankListView::onRowAdd(const zel::ItemEvent& event) {
    if (event.index < 0 || event.index >= countOf(_rankListData)) return;
    const RankActivityRankRow& row = _rankListData.at(event.index);
    // The place shown is the row's order in the list, counted from 1, not a field of the record.
    const int position = event.index + 1;
    const layout::OpenServerRanking::RankRow cell{event.item};
    cell.labName->setText(row.player_name);
    cell.labValue->setText(centred(row.first_value));
    cell.simgVip->setVisible(row.vip > 0);
    if (row.vip > 0) cell.simgVip->setPictureName(VipDefine::VipIcons(row.vip));
    cell.imgChoice->setVisible(false);
    cell.imgFameTitle->setPictureName(IconPaths::getFameTitleIcon(row.suffix_id));
    // Place 2 gives state 1, a badge; place 4 gives the plain state, where the number is read.
    cell.scRank->setState(position <= BADGES ? position - 1 : PLAIN_RANK);
    cell.scRank.labRank->setText(position);
    // The background shows on even places, which stripes the list.
    cell.imgBg->setVisible(position % 2 == 0);
    bindEvent(cell.labName, [id = row.player_id] { GlobalController::get().sendUpdateHelperInfo(id); });
}

// Name, VIP and title come from the player's own data and are drawn at once; value and rank need
// the panel record, so without one the method empties the list and stops there.
void OpenActivityPromtRankListView::drawOwnRow() {
    const auto& own = _ui.wtMyRank;
    const auto& player = MainPlayData::get();
    own.labName->setText(player.getPlayerName());
    const int vip = VipController::get().getVipLv();
    own.simgVip->setVisible(vip > 0);
    if (vip > 0) own.simgVip->setPictureName(VipDefine::VipIcons(vip));
    own.imgFameTitle->setPictureName(IconPaths::getFameTitleUrl(player.getFameTitleId()));
    _ui.labValueName->setText(lang(byType(RANK_ACTIVITY_TITLE_NAME_LANG, _lookType)));
    const auto& panel = ranks().getRankActivityPanelInfoByType(_lookType);
    if (panel.isEmpty()) {
        _ui.pgvRank->reset(0);
        return;
    }
    own.labValue->setText(centred(panel.first_value));
    // A rank of 0 means the player is not listed, so a text replaces the number. It needs this
    // separate branch, since 0 would otherwise pass the badge test and give state -1.
    if (panel.self_rank == 0) {
        own.scRank->setState(PLAIN_RANK);
        own.scRank.labRank->setText(lang(text::NotOnRankList));
    } else {
        own.scRank->setState(panel.self_rank <= BADGES ? panel.self_rank - 1 : PLAIN_RANK);
        own.scRank.labRank->setText(panel.self_rank);
    }
    const auto state = ranks().getRankActivityStateByType(_lookType);
    const bool ended = state && state->end_time < GameData::get().getServerTime();
    // The red notice shows only after the end time; a type without a state record counts as not
    // ended.
    _ui.labRefreshDesc->setVisible(ended);
    if (ended) {
        _ui.labRefreshDesc->setText(
            fmt::format("<text align='center'><font color='#fc1b1b'>{}</font></text>", lang(text::ActivityNotOpen)));
    }
}
