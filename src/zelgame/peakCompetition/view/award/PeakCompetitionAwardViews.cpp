/*
 * Fills the award window, its two pages and the two reward previews from the model's static award
 * tables. The window picks a tab by page name, and each page sets an item count and draws its rows
 * as the list reports added items. List indexes start at 0 while the award rows start at 1, so the
 * row drawers add one before looking anything up. The previews share a template that keeps its own
 * copy of the rewards for drawing.
 */
#include "zelgame/peakCompetition/view/award/PeakCompetitionAwardViews.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/utils/Lang.h"
#include "platform/base/Numbers.h"
#include "texts/common.h"
#include "texts/peakCompetition.h"
#include "zelgame/common/AwardCells.h"
#include "zelgame/peakCompetition/PeakCompetitionController.h"
#include "zelgame/peakCompetition/model/PeakCompetitionModel.h"
#include "zelgame/peakCompetition/model/constData/PeakCompetitionDefine.h"
#include "zelgame/peakCompetition/view/PeakTabs.h"
#include "zelgame/props/PropsController.h"
#include "zelgame/props/view/PropItem.h"

namespace {

namespace Define = PeakCompetitionDefine;

constexpr float ROW_CELL = 68;

// Rows are counted from 1 here, so rows 1, 3 and 5 get the background and rows 2 and 4 do not.
bool isOdd(int row) {
    return row % 2 == 1;
}

}  // namespace

// The award window.

void PeakCompetitionAwardView::active(const std::string& pageName) {
    // Finds the tab by its page name, because the frame wants an id. An unknown name falls back to
    // the last entry, which requires the tab list not to be empty.
    const auto tab = std::ranges::find(Define::AWARD_TAB_LIST, pageName, &Define::TabEntry::pageName);
    FrameTinyTabView::active(tab == Define::AWARD_TAB_LIST.end() ? Define::AWARD_TAB_LIST.back().id : tab->id);
}

TabList PeakCompetitionAwardView::getTabList() {
    return PeakTabs::of(Define::AWARD_TAB_LIST);
}

std::string PeakCompetitionAwardView::getViewTitle() {
    return lang(text::PeakAwardTitle);
}

// The battle royale's award page.

void PeakCompetitionMultiCombatAwardView::onCreate() {
    _ui.conSurviveAward.conTitle->setText(lang(text::SurvivalAwardTitle));
    const auto survival = PeakCompetitionModel::getMultiCombatSurviveAwardData();
    // With no survival awards configured, the list is left as the layout made it.
    if (!survival.empty()) AwardCells::show(_ui.conSurviveAward.lvSurviveAwardItemList, survival, {.size = ROW_CELL});
    _ui.pgvRankItemList->setItemCount(PeakCompetitionModel::getMultiCombatRankAwardData().size());
}

void PeakCompetitionMultiCombatAwardView::bindAllEvents() {
    bindEvent(_ui.pgvRankItemList, zel::ItemAdd, &PeakCompetitionMultiCombatAwardView::drawRow);
}

void PeakCompetitionMultiCombatAwardView::active(int) {}

void PeakCompetitionMultiCombatAwardView::drawRow(zel::ItemEvent event) {
    const auto& bands = PeakCompetitionModel::getMultiCombatRankAwardData();
    // Item 0 is row 1. A row without a band leaves its cell undrawn.
    const int row = event.index + 1;
    const auto band = bands.find(row);
    if (!band) return;
    const layout::PeakCompetitionAwardList::ConRankItem cell{event.item};
    // The first row shows an icon and the others a rank range: a band from 4 to 10 reads "4~10".
    // Both visibilities are set for each row, so the outcome does not depend on what the cell
    // showed before.
    const bool isFirst = row == 1;
    cell.scRankIcon->setVisible(isFirst);
    if (isFirst) cell.scRankIcon->setState(0);
    cell.lblRank->setVisible(!isFirst);
    cell.lblRank->setText(lang(text::RankN, fmt::format("{}~{}", band->minrank, band->maxrank)));
    cell.imgBg->setVisible(isOdd(row));
    AwardCells::show(cell.lvRankAwardItemList, band->award, {.size = ROW_CELL});
}

// The knockout's award page.

void PeakCompetitionSingleCombatAwardView::onCreate() {
    _ui.lblBoxDesc->setText(lang(text::PeakBoxAwardHint));
}

void PeakCompetitionSingleCombatAwardView::bindAllEvents() {
    bindEvent(_ui.pgvRankItemList, zel::ItemAdd, &PeakCompetitionSingleCombatAwardView::drawRow);
    bindEvent(_ui.btnBoxAward, [] { PeakCompetitionController::get().openPeakCompetitionBoxAwardView(); });
}

void PeakCompetitionSingleCombatAwardView::active(int) {
    // The count is set at each showing, not at creation as on the royale's page.
    _ui.pgvRankItemList->setItemCount(PeakCompetitionModel::getSingleCombatRankAwardData().size());
}

void PeakCompetitionSingleCombatAwardView::drawRow(zel::ItemEvent event) {
    const int row = event.index + 1;
    const auto place = PeakCompetitionModel::getSingleCombatRankAwardData(row);
    const layout::PeakCompetitionSingleAwardList::ConRankItem cell{event.item};
    cell.imgBg->setVisible(isOdd(row));
    // Icon states start at 0, so row 1 takes state 0.
    cell.imgRank->setState(row - 1);
    // A row without a configured place gets an empty award list; the null check must stay before
    // the access.
    AwardCells::show(cell.lvRankAwardItemList, place ? place->award : std::vector<RewardRecord>{}, {.size = ROW_CELL});
}

// The two previews.

template <class Layout>
void PeakAwardPreview<Layout>::bindAllEvents() {
    this->bindEvent(this->_ui.pgvAwardItemList, zel::ItemAdd, [this](const zel::ItemEvent& event) {
        // findNth is asked for a position counted from 1, hence the added one. An index beyond the
        // rewards draws nothing.
        const auto reward = findNth(_rewards, event.index + 1);
        if (!reward) return;
        PropItem::createItem(
            event.item,
            PropsController::createPropsVo(
                {.itemTid = reward->tid, .cnt = reward->num, .isBind = reward->bind, .expTime = reward->deadline}));
    });
}

template <class Layout>
void PeakAwardPreview<Layout>::showAwards(std::vector<RewardRecord> rewards) {
    // The rewards must be in place before the count is set, since the items added for that count
    // are drawn from _rewards.
    _rewards = std::move(rewards);
    this->_ui.pgvAwardItemList->setItemCount(countOf(_rewards));
}

void PeakCompetitionAwardPreviewView::active() {
    _ui.lblTitle->setText(lang(text::SurvivalAwardTitle));
    showAwards(PeakCompetitionModel::getMultiCombatSurviveAwardData());
}

void PeakCompetitionBoxAwardView::active() {
    _ui.lblTitle->setText(lang(text::PeakBoxAwardTitle));
    _ui.lblDesc->setText(lang(text::PeakBoxAwardDesc));
    showAwards(PeakCompetitionModel::getSingleCombatBoxAwardData());
}

// The template's members are defined in this source file, so each layout that uses them needs an
// instantiation here; without it, a further preview would fail to link.
template class PeakAwardPreview<layout::PeakCompetitionAwardPreview>;
template class PeakAwardPreview<layout::PeakCompetitionBoxAwardPreview>;
