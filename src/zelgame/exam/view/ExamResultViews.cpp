/*
 * Fills the quiz's rank list window and its settlement window from ExamModel and the award tables.
 * Opening the settlement requests the ranks, and the reply reaches the rank list through
 * UpdateAnswerList, so that window draws what the model holds and redraws when the event comes.
 * Both windows find place awards through bandRow, whose row numbers must agree with BAND_LABELS
 * and rankAwards.
 */
#include "zelgame/exam/view/ExamResultViews.h"

#include <algorithm>
#include <array>
#include <string_view>

#include <fmt/format.h>

#include "core/GameMode.h"
#include "core/managers/ConfigManager.h"
#include "core/ui/QualityLooks.h"
#include "core/ui/UI.h"
#include "core/utils/Lang.h"
#include "platform/base/Numbers.h"
#include "platform/ui/rich/Markup.h"
#include "platform/ui/scroll/PagedGridView.h"
#include "schema/answer.h"
#include "schema/item_data.h"
#include "texts/common.h"
#include "texts/exam.h"
#include "zelgame/common/AwardCells.h"
#include "zelgame/common/RankMark.h"
#include "zelgame/exam/ExamController.h"
#include "zelgame/exam/ExamEvents.h"
#include "zelgame/exam/model/ExamModel.h"
#include "zelgame/props/view/PropItem.h"
#include "zelgame/tip/TipController.h"
#include "zelgame/towerPVP/TowerPVPController.h"

namespace {

// Label n belongs to row n of the rank table, so a change of bands has to be made here, in the
// table and in rankAwards.
constexpr std::array<std::string_view, 5> BAND_LABELS{"1", "2", "3", "4~10", "11~30"};
constexpr int FOURTH = 4;
constexpr int TENTH = 10;
constexpr int LAST_RANKED = 30;
constexpr float LUCKY_CELL_SCALE = 0.8F;
// The rank list's place pictures: the medals from the first place's, then the plate of the other places.
constexpr int FIRST_MEDAL = 0;
constexpr int PLAIN_PLATE = 3;
/// Above the item cell that is drawn after it.
constexpr int LUCKY_MARK_ORDER = 10;
constexpr auto FIRST_PLACE_TITLE = "icons/title/2002.png";

std::vector<RewardRecord> luckyAwards() {
    const auto row = ConfigManager::getAnswerLucky(1);
    return row ? row->award : std::vector<RewardRecord>();
}

/// Rows of the rank table are read by their position.
Ptr<const AnswerRankCfgRow> bandRow(int position) {
    // Counts from 1 and answers null past the last row, which the rank list uses to count the
    // bands.
    int at = 0;
    for (const AnswerRankCfgRow& row : ConfigManager::getAnswerRank()) {
        if (++at == position) return &row;
    }
    return nullptr;
}

std::string colouredName(int tid) {
    const auto item = ConfigManager::getItemData(tid);
    if (!item) return "";
    // The name is escaped before the colour is added, so characters in it that look like markup
    // are shown as text.
    return QualityLooks::inNameColor(zel::escapeMarkup(item->name), item->defaultcolor, NameColors::ExceptBag);
}

}  // namespace

// The rank list.

void ExamRanklistView::onCreate() {
    const auto& awards = _ui.panel.pgvRankAwards;
    int bands = 0;
    while (bandRow(bands + 1)) ++bands;
    // The smaller of the two counts: more rows than labels would make BAND_LABELS.at throw, and
    // more labels than rows would make bandRow null below.
    awards->setItemCount(std::min<int>(bands, countOf(BAND_LABELS)));
    for (int at = 0; at < awards->getItemCount(); ++at) {
        const layout::ExamRanklist::Panel::WtAward row{awards->getItem(at)};
        row.labTitle->setText(lang(text::RankBandTitle, BAND_LABELS.at(static_cast<std::size_t>(at))));
        // The layout's own cell is hidden and only lends its width to the cells created beside it.
        row.wtItem1->setVisible(false);
        AwardCells::show(row.wtItems, bandRow(at + 1)->award, {.size = row.wtItem1->getWidth()});
    }
    AwardCells::fillList(_ui.panel.wtLuckyawardshow.lvLuckyAward, luckyAwards(), {.item = {.scale = LUCKY_CELL_SCALE}});
}

void ExamRanklistView::bindAllEvents() {
    bindEvent(_ui.panel.btnClose, [this] { close(); });
    bindEvent(_ui.panel.wtLuckyawardshow.btnHelp, [this] {
        TipController::get().showHelp(lang(text::ExamLuckyHelp),
                                      _ui.panel.wtLuckyawardshow.btnHelp->getDerivedPosition());
    });
    bindEvent(_ui.panel.gvRanklist, zel::ItemAdd, &ExamRanklistView::onRowAdd);
}

void ExamRanklistView::addAllGlobalEventHandler() {
    addGlobalEventHandler<Event::UpdateAnswerList>(&ExamRanklistView::refreshList);
}

void ExamRanklistView::active() {
    refreshList();
    const ExamModel& quiz = ExamController::getModel();
    _ui.panel.luckyName1->setText(quiz.luckyPersonName1);
    _ui.panel.luckyName2->setText(quiz.luckyPersonName2);
    _ui.panel.luckyName3->setText(quiz.luckyPersonName3);
}

void ExamRanklistView::refreshList() {
    // A short or empty list is filled up to LeastRows; onRowAdd draws the extra rows as vacant.
    _ui.panel.gvRanklist->reset(std::max(LeastRows, countOf(ExamController::getModel().getAnswerList())));
}

// The place shown is the row's index plus one, not a rank taken from the entry. Past the end of
// the list entry is null, and the row shows a score of 0 and the vacant name.
void ExamRanklistView::onRowAdd(const zel::ItemEvent& event) {
    const layout::ExamRanklist::Panel::RankRow row{event.item};
    const int position = event.index + 1;
    const auto entry = findNth(ExamController::getModel().getAnswerList(), position);
    row.rank->setText(std::to_string(position));
    row.simgRank->setState(RankMark::faceOf(position, FIRST_MEDAL, PLAIN_PLATE));
    row.bg->setVisible(position % 2 == 1);
    row.score->setText(entry ? std::to_string(entry->score) : "0");
    row.name->setText(entry ? entry->name : lang(text::PlaceVacant));
    row.simgVip->setVisible(entry && entry->vip > 0);
}

// The settlement.

void ExamResultView::bindAllEvents() {
    bindEvent(_ui.btnRanklist, [] { game().ui().open<ExamRanklistView>(); });
    bindEvent(_ui.benQuit, [this] {
        close();
        TowerPVPController::get().sendAnswerExit();
    });
}

std::vector<RewardRecord> ExamResultView::rankAwards(int rank) {
    if (rank < 1 || rank > LAST_RANKED) return {};
    // Places 1 to 3 have a band each, 4 to 10 share band 4 and 11 to 30 share band 5. Rank 7 gives
    // 4 and rank 15 gives 5; rank 0 or 31 has already returned no awards.
    const int band = rank < FOURTH ? rank : rank <= TENTH ? FOURTH : FOURTH + 1;
    const auto row = bandRow(band);
    return row ? row->award : std::vector<RewardRecord>();
}

void ExamResultView::active() {
    const ExamModel& quiz = ExamController::getModel();
    const bool first = quiz.rankNum == 1;
    _ui.zhuangtai01->setVisible(first);
    _ui.zhuangtai02->setVisible(!first);
    const std::string exp = "+" + std::to_string(quiz.resultAddExp);
    _ui.zhuangtai01.blabExp->setText(exp);
    _ui.zhuangtai02.blabExp->setText(exp);
    if (first) {
        _ui.zhuangtai01.wtTitleaward->setPictureName(FIRST_PLACE_TITLE);
        _ui.zhuangtai01.wtTitleaward->sizeToPicture();
    }
    _ui.rightNum->setText(std::to_string(quiz.rightAnswerNum));
    _ui.rankNum->setText(std::to_string(quiz.rankNum));
    // Only the list of the visible half is filled. It is emptied first, as addCell appends.
    const auto list = first ? _ui.zhuangtai01.lvAwards.get() : _ui.zhuangtai02.lvAwards.get();
    list->setItemCount(0);
    if (!quiz.LuckIndexList.empty()) {
        // Taken by value because the amount is changed: an award of 2 with three lucky indexes
        // becomes one cell of 6. Lucky awards come before those for the place.
        for (RewardRecord reward : luckyAwards()) {
            reward.num *= countOf(quiz.LuckIndexList);
            addCell(list, reward, true);
        }
    }
    for (const RewardRecord& reward : rankAwards(quiz.rankNum)) addCell(list, reward, false);
    TowerPVPController::get().sendAnswerRank();
}

void ExamResultView::addCell(Ptr<zel::ListView> list, const RewardRecord& reward, bool isLucky) {
    // Checked before the list grows, so an award with an unknown item leaves no blank cell.
    if (!ConfigManager::getItemData(reward.tid)) return;
    list->setItemCount(list->getItemCount() + 1);
    // Cells of both lists are read through the first-place layout, so the two cell templates must
    // keep the same widget names.
    const layout::ExamResult::Zhuangtai01::WtItemBox cell{list->getItem(list->getItemCount() - 1)};
    PropItem::createRewardItem(cell.cell, reward);
    cell.cell.imgLuckyaward->setVisible(isLucky);
    cell.cell.imgLuckyaward->setLocalZOrder(LUCKY_MARK_ORDER);
    cell.labName->setText(colouredName(reward.tid));
}
