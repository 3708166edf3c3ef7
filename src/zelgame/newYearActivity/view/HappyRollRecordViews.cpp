/*
 * Fills two record windows of the lucky wheel from the FestivalWheel model. The log window copies
 * both logs into _logs on each update event, and its tabs call back into showPage, which gives the
 * tabs the row count; onRowAdd then writes one line per added row from the copy. The ranking
 * window keeps no copy: drawRows resets the grid to the number of award bands, and each row reads
 * the model while it is drawn. Item events count from 0 while nth and findNth count from 1, hence
 * the added 1 in the row handlers.
 */
#include <fmt/format.h>

#include "core/utils/Lang.h"
#include "platform/base/Numbers.h"
#include "platform/ui/Label.h"
#include "platform/ui/StateContainer.h"
#include "platform/ui/rich/Markup.h"
#include "platform/ui/rich/RichLabel.h"
#include "platform/ui/scroll/ListView.h"
#include "platform/ui/scroll/PagedGridView.h"
#include "texts/common.h"
#include "zelgame/common/DrawLogLines.h"
#include "zelgame/newYearActivity/NewYearActivityController.h"
#include "zelgame/newYearActivity/NewYearActivityEvents.h"
#include "zelgame/newYearActivity/model/NewYearActivityModel.h"
#include "zelgame/newYearActivity/view/FestivalCells.h"
#include "zelgame/newYearActivity/view/HappyRollLines.h"
#include "zelgame/newYearActivity/view/HappyRollWindows.h"
#include "zelgame/operateactivity/OperateActivityController.h"

namespace {

constexpr auto SERVER_TAB_NAME = "全服记录";
constexpr int TOP_TIER_LOOK = 0;
constexpr int OTHER_TIER_LOOK = 1;

FestivalWheel& recordWheel() {
    return NewYearActivityController::getModel().happyRoll();
}

}  // namespace

void HappyRollLogView::bindAllEvents() {
    bindEvent(_ui.btn_close, [this] { close(); });
    bindEvent(_ui.pgvList, zel::ItemAdd, &HappyRollLogView::onRowAdd);
}

void HappyRollLogView::addAllGlobalEventHandler() {
    addGlobalEventHandler<Event::HappyRollLogUpdate>(&HappyRollLogView::onLogUpdate);
}

// Making the tabs asks for the logs and chooses the player's own.
void HappyRollLogView::active() {
    // The request goes out first, but the tabs draw at once from whatever _logs holds; the reply
    // is drawn later through onLogUpdate.
    OperateActivityController::get().csHappyRollLog();
    _tabs.reset(
        {lang(text::OwnLogTab), SERVER_TAB_NAME},
        [this](Ptr<zel::Widget> tab, int page) {
            tab->setParam("scale_disabled", "1");
            bindEvent(tab, [this, page] { _tabs.choose(page); });
        },
        DrawLogTabs::OWN_PAGE);
}

void HappyRollLogView::showPage(int page) {
    _tabs.showLog(countOf(nth(_logs, page)));
}

void HappyRollLogView::onLogUpdate() {
    nth(_logs, DrawLogTabs::OWN_PAGE) = recordWheel().selfRollLogs();
    nth(_logs, DrawLogTabs::SERVER_PAGE) = recordWheel().srvRollLogs();
    // Both copies are replaced before the redraw, since onRowAdd reads them. Page 0 means that no
    // tab is chosen yet, so there is nothing to redraw.
    if (_tabs.selectedPage() > 0) showPage(_tabs.selectedPage());
}

void HappyRollLogView::onRowAdd(const zel::ItemEvent& event) {
    const int page = _tabs.selectedPage();
    // Without a chosen tab there is no log to index, because pages count from 1.
    if (page == 0) return;
    const auto log = findNth(nth(_logs, page), event.index + 1);
    if (!log) return;
    const layout::DestinyGiftBoxRecord::WtItem row{event.item};
    row.pbBg->setVisible(DrawLogLines::isStriped(event.index));
    row.rlab1->setText(HappyRollLines::logLine(*log, page == DrawLogTabs::OWN_PAGE));
}

void HappyRollRankAwardView::onCreate() {
    drawRows();
}

void HappyRollRankAwardView::bindAllEvents() {
    bindEvent(_ui.btnClose, [this] { close(); });
    bindEvent(_ui.pgvAward, zel::ItemAdd, &HappyRollRankAwardView::onRowAdd);
}

void HappyRollRankAwardView::addAllGlobalEventHandler() {
    addGlobalEventHandler<Event::HappyRollRanksUpdate>(&HappyRollRankAwardView::drawRows);
}

void HappyRollRankAwardView::drawRows() {
    _ui.pgvAward->reset(countOf(recordWheel().rankAwards()));
}

// The top band names the ranking's first player, whose name shows as it was typed.
void HappyRollRankAwardView::onRowAdd(const zel::ItemEvent& event) {
    const auto tier = findNth(recordWheel().rankAwards(), event.index + 1);
    if (!tier) return;
    const layout::SpringSpinDetial::WtListItem row{event.item};
    const bool isTop = event.index == 0;
    row.scRank->setState(isTop ? TOP_TIER_LOOK : OTHER_TIER_LOOK);
    const auto& ranks = recordWheel().ranks();
    row.rlabTopPlayerName->setText(
        isTop && !ranks.empty() ? lang(text::TopPlayer, zel::escapeMarkup(ranks.front().player_name)) : "");
    // The rank label is written for the lower bands alone. A band whose bounds agree, such as 2 to
    // 2, names a single place, while 4 to 10 names both ends.
    if (!isTop) {
        row.scRank.labRank->setText(tier->sortUp == tier->sortLow
                                        ? lang(text::RankPlace, tier->sortUp)
                                        : lang(text::RankPlaces, tier->sortUp, tier->sortLow));
    }
    // Going through zero empties the list before it is filled, so cells from an earlier use of the
    // row are not carried over.
    row.lvItemList->setItemCount(0);
    row.lvItemList->setItemCount(countOf(tier->awards));
    for (int at = 0; at < countOf(tier->awards); ++at)
        FestivalCells::show(row.lvItemList->getItem(at), nth(tier->awards, at + 1));
    row.rlabRewardCondition->setText(fmt::format("需要的欢乐值:{}", tier->needHappyValue));
}
