/*
 * Shows the ranking and the result, both filled from a server message. The ranking opens with its
 * champion and own line hidden; active() asks for the log, and refreshUI() fills the window, keeps
 * the rows and sets the grid's count, after which drawRow() reads the kept rows cell by cell. The
 * result orders its awards through TowerResults::awardsOf() and hands them to a coroutine that
 * adds one cell and then pauses. Both views remember something between calls, the shown dress and
 * the running filling, so that a repeated call does not double the work.
 */
#include "zelgame/towerPVP/view/TowerPVPRankViews.h"

#include <algorithm>
#include <string>

#include "core/Async.h"
#include "core/managers/ConfigManager.h"
#include "core/ui/UIUtil.h"
#include "core/utils/Lang.h"
#include "platform/base/Log.h"
#include "platform/base/Numbers.h"
#include "platform/ui/StatePicture.h"
#include "platform/ui/scroll/ListView.h"
#include "platform/ui/scroll/PagedGridView.h"
#include "schema/dress.h"
#include "schema/item_data.h"
#include "texts/common.h"
#include "texts/towerPVP.h"
#include "zelgame/common/RankMark.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/playhall/PlayHallController.h"
#include "zelgame/playhall/model/PlayHallModel.h"
#include "zelgame/playhall/model/constData/PlayHallDefine.h"
#include "zelgame/props/PropsController.h"
#include "zelgame/props/view/PropItem.h"
#include "zelgame/shop/ShopController.h"
#include "zelgame/shop/model/constData/ShopDefine.h"
#include "zelgame/towerPVP/TowerPVPController.h"

namespace {

constexpr auto CHAMPION_TITLE = "icons/title/2005.png";
/// The board's medal pictures count from the first place's, 0.
constexpr int MEDAL_STATE_BASE = 0;
constexpr int NO_STATE = -1;

}  // namespace

// Awards equal in quality and sort keep the server's order, since the sort is stable. Quality/sort
// pairs 3/1, 4/0, 3/9 come out as 4/0, 3/9, 3/1.
std::vector<TowerResultAward> TowerResults::awardsOf(const std::vector<TowerPVPAward>& awards) {
    std::vector<TowerResultAward> shown;
    for (const TowerPVPAward& award : awards) {
        TowerResultAward entry{.tid = award.tid.value_or(award.key.value_or(0)),
                               .count = award.num.value_or(award.value.value_or(0))};
        const auto item = conf(table::item_data).find(entry.tid);
        if (!item) {
            log_warn("the tower's result leaves out an award of the unknown item {}", entry.tid);
            continue;
        }
        entry.quality = item->defaultcolor;
        entry.sort = item->sort;
        shown.push_back(entry);
    }
    std::ranges::stable_sort(shown, [](const TowerResultAward& a, const TowerResultAward& b) {
        return a.quality != b.quality ? a.quality > b.quality : a.sort > b.sort;
    });
    return shown;
}

// The ranking.

void TowerPVPRankView::bindAllEvents() {
    bindEvent(_ui.btnClose, [this] { close(); });
    bindEvent(_ui.pgv1, zel::ItemAdd, &TowerPVPRankView::drawRow);
}

void TowerPVPRankView::active() {
    _ui.wtListbox->setVisible(false);
    TowerPVPController::get().sendLog();
    // Puts up the placeholder and sets _shownDress to 0, so the next log builds the figure anew.
    showChampion(0, false);
    for (const Ptr<zel::Widget> part :
         {Ptr<zel::Widget>(_ui.wtMine.get()), Ptr<zel::Widget>(_ui.simgChampionlogo.get()),
          Ptr<zel::Widget>(_ui.imgNamebg.get()), Ptr<zel::Widget>(_ui.imgFightpower.get()),
          Ptr<zel::Widget>(_ui.blabFightpower.get()), Ptr<zel::Widget>(_ui.wtMine.myTopFlag.get())}) {
        part->setVisible(false);
    }
    _ui.simgChampionlogo->setStatePicture(0, CHAMPION_TITLE);
}

void TowerPVPRankView::deactive() {
    showChampion(0, false);
}

void TowerPVPRankView::refreshUI(const SC_PVPPT_LOG& log) {
    // Kept because drawRow() runs from the grid's event and has no access to `log`; it must be
    // replaced before setItemCount() below.
    _rows = log.list;
    const bool hasChampion = !_rows.empty();
    _ui.wtShowWhenEmpty->setVisible(!hasChampion);
    showChampion(log.champion_dress, hasChampion);
    const auto& mine = _ui.wtMine;
    mine.lb_myrank->setText(RankMark::placeText(log.rank));
    mine.lb_myname->setText(MainPlayData::get().getPlayerName());
    mine.lb_myscore->setText(std::to_string(log.score));
    mine.lb_myflag->setText(std::to_string(log.flag_num));
    mine.lb_mykill->setText(std::to_string(log.kill));
    _ui.blabFightpower->setText(std::to_string(log.champion_fight));
    mine->setVisible(true);
    for (const Ptr<zel::Widget> part :
         {Ptr<zel::Widget>(_ui.simgChampionlogo.get()), Ptr<zel::Widget>(_ui.imgNamebg.get()),
          Ptr<zel::Widget>(_ui.imgFightpower.get()), Ptr<zel::Widget>(_ui.blabFightpower.get())}) {
        part->setVisible(hasChampion);
    }
    RankMark::showMedal(mine.myTopFlag, log.rank, MEDAL_STATE_BASE);
    if (hasChampion) _ui.imgNamebg.labName->setText(_rows.front().player_name);
    _ui.pgv1->setItemCount(countOf(_rows));
    // The throne is not taken while the fight goes on.
    if (PlayHallController::getModel().checkIsActivityIng(PlayHallDefine::ActivityIdList::TowerPVP)) {
        // Has to follow the loop above, which has just shown the logo for a non-empty ranking.
        _ui.simgChampionlogo->setVisible(false);
    }
}

// Three outcomes: no champion or no dress brings back the placeholder and drops the figure; a
// dress without a usable row changes nothing; a usable one is built in place of the placeholder.
void TowerPVPRankView::showChampion(int dress, bool hasChampion) {
    if (dress > 0 && hasChampion) {
        const auto row = ConfigManager::getDress(dress);
        if (!row || row->res_id == 0) return;
        _ui.wtModel.emptyModel->setVisible(false);
        // Logs that name the same dress again keep the standing figure, so it is not rebuilt at
        // each refresh.
        if (_shownDress == dress) return;
        _shownDress = dress;
        _figure = UIUtil::createPlayerFigure(_ui.wtModel);
        _figure.updateFigure(dress);
        return;
    }
    _ui.wtModel.emptyModel->setVisible(true);
    _figure.removeFigure();
    _shownDress = 0;
}

void TowerPVPRankView::drawRow(const zel::ItemEvent& event) {
    // The grid's index counts from 0, findNth() and the ranks from 1: index 0 is the first row and
    // rank 1. An index past the rows draws nothing.
    const auto record = findNth(_rows, event.index + 1);
    if (!record) return;
    const int rank = event.index + 1;
    const layout::BattlesummitRanklist::RankRow row{event.item};
    RankMark::showMedal(row.topFlag, rank, MEDAL_STATE_BASE);
    // Alternate rows get the background: ranks 1, 3, 5 take state 0, ranks 2, 4 take NO_STATE.
    row.imgbg->setState(rank % 2 == 1 ? 0 : NO_STATE);
    row.lb_rank->setText(std::to_string(rank));
    row.lb_name->setText(record->player_name);
    row.lb_kill->setText(std::to_string(record->kill));
    row.lb_flagNum->setText(std::to_string(record->flag_num));
    row.lb_point->setText(std::to_string(record->score));
}

// The result.

void TowerPVPResultView::onCreate() {
    // The box serves as the pattern for the cells; fillOneAFrame() clones it and shows the clones.
    _ui.wtItemBox->setVisible(false);
}

void TowerPVPResultView::bindAllEvents() {
    bindEvent(_ui.btnShop, [this] {
        ShopController::get().openEnter(ShopDefine::ViewTab::Honor);
        close();
    });
    bindEvent(_ui.benQuit, [this] { close(); });
}

void TowerPVPResultView::active(const SC_PVPPT_RESULT& result) {
    _ui.lblTips->setText(lang(text::TowerResultTips, result.shown_value));
    _ui.lb_rank->setText(std::to_string(result.rank));
    _ui.lb_score->setText(std::to_string(result.score));
    const auto awards = TowerResults::awardsOf(result.awards);
    const bool isChampion = result.rank == 1;
    _ui.wtChampionReward->setVisible(isChampion);
    _ui.lab7->setVisible(!isChampion);
    _ui.awardList->setVisible(!isChampion);
    _ui.wtChampionReward.imgTitleaward->setPictureName(CHAMPION_TITLE);
    fill(isChampion ? _ui.wtChampionReward.awardList : _ui.awardList, awards);
}

void TowerPVPResultView::fill(Ptr<zel::ListView> list, std::vector<TowerResultAward> awards) {
    // Stopped before the list is cleared, or the earlier filling would go on adding its cells to
    // the new ones.
    _filling.stop();
    list->clearItems();
    // The coroutine takes list and awards by value, so it has its own copies after active() has
    // returned.
    _filling = runAsync([this, list, awards = std::move(awards)] { return fillOneAFrame(list, awards); });
}

Coroutine TowerPVPResultView::fillOneAFrame(Ptr<zel::ListView> list, std::vector<TowerResultAward> awards) {
    for (const TowerResultAward& award : awards) {
        const auto made = _ui.wtItemBox->clone();
        const Ptr<zel::Widget> box = made;
        list->addItem(box);
        box->setVisible(true);
        const layout::BattlesummitResult::WtItemBox cell{box};
        PropItem::createItem(cell.cell, PropsController::createPropsVo({.itemTid = award.tid, .cnt = award.count}));
        const auto item = conf(table::item_data).find(award.tid);
        cell.itemName->setText(item ? item->name : std::string());
        // A quality outside 0 to 6 takes the nearest end's colour: 9 is coloured as 6.
        UIUtil::setNameColorByStep(cell.itemName, std::clamp(award.quality, 0, 6));
        co_await Async::pause();
    }
}
