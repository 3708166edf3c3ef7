/*
 * Draws the chooser window on top of FieldDupEntrance, which holds the current difficulty and
 * dungeon. Arrows, cell taps and the snap after a drag meet in select(), which lets the entrance
 * choose and then schedules refresh() for the title, arrows, rows and tickets. A bag change that
 * touches the ticket shown redraws just the header and the rows. onCreate() has to build the
 * entrance before anything else here runs, and active() opens it with a dungeon id.
 */
#include "zelgame/extraterritorialWar/view/ChooseDupEntranceView.h"

#include <fmt/format.h>

#include "core/GameMode.h"
#include "core/utils/Lang.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picturebox.h"
#include "platform/ui/StateContainer.h"
#include "platform/ui/StatePicture.h"
#include "platform/ui/rich/RichLabel.h"
#include "platform/ui/scroll/ListView.h"
#include "schema/region_dup.h"
#include "texts/common.h"
#include "texts/extraterritorialWar.h"
#include "zelgame/bag/BagEvents.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/common/AwardCells.h"
#include "zelgame/dup/DupEvents.h"
#include "zelgame/dup/topics/DupFieldDungeons.h"
#include "zelgame/extraterritorialWar/ExtraterritorialWarController.h"
#include "zelgame/extraterritorialWar/model/ExtraterritorialWarModel.h"
#include "zelgame/extraterritorialWar/view/FieldDupActions.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/global/PlayerEvents.h"

namespace {

using ChooserCell = layout::ExtraterritorialDupEntranceView2::DifficultyCell;

const ExtraterritorialDupEntranceVo& chooserPoints() {
    return ExtraterritorialWarController::getModel().getEntranceVo();
}

/// Green when it holds, red when it fails.
std::string marked(const std::string& text, bool holds) {
    return fmt::format("<font color='{}'>{}</font>", holds ? "#00b011" : "#fc1b1b", text);
}

}  // namespace

ChooseDupEntranceView::RowState ChooseDupEntranceView::rowStateOf(int dupId) {
    // Tested first, so a passed dungeon stays Passed without a look at the level or the previous
    // dungeon. Otherwise both conditions must hold for Open.
    if (ExtraterritorialDupEntranceVo::isPassDupByDupId(dupId)) return Passed;
    const bool open = chooserPoints().isPassPreDupByCurDupId(dupId) &&
                      ExtraterritorialDupEntranceVo::isDupLvEnoughByDupId(dupId).isEnough;
    return open ? Open : NotOpen;
}

void ChooseDupEntranceView::onCreate() {
    // The entrance needs the list and arrows of the layout, so it is built here and not with the
    // view. getCurrentDupId() and select() read it without a check.
    _entrance.emplace(_ui.lvDifficulty, _ui.btnLeft, _ui.btnRight);
}

void ChooseDupEntranceView::bindAllEvents() {
    // The arrows ask for the neighbour without a range check: at difficulty 1 the left one would
    // ask for 0. refresh() hides it there, and select() stops when the entrance chooses nothing.
    bindEvent(_ui.btnLeft, [this] { select(_entrance->getCurrentDifficulty() - 1); });
    bindEvent(_ui.btnRight, [this] { select(_entrance->getCurrentDifficulty() + 1); });
    bindEvent(_ui.lvDifficulty, zel::Scrolling, [this] { _entrance->carousel().noteScrolling(); });
    // A drag can finish inside the list or by leaving it, so both events run this. takeSnap()
    // clears the drag mark, so a second event for the same drag selects nothing.
    const auto snap = [this] {
        if (const auto difficulty = _entrance->carousel().takeSnap()) select(*difficulty);
    };
    bindEvent(_ui.lvDifficulty, zel::TouchEnded, snap);
    bindEvent(_ui.lvDifficulty, zel::TouchLeaved, snap);
    bindEvent(_ui.btnBuy, [this] { DupFieldDungeons::get().buyRegionTicket(getCurrentDupId()); });
}

void ChooseDupEntranceView::addAllGlobalEventHandler() {
    // Without a named difficulty select() cannot stop at its "unchanged" test, so the window is
    // redrawn even when the choice stays the same.
    addGlobalEventHandler<Event::ExtraterritorialDupRefresh, Event::Reconnect>([this] { select(std::nullopt); });
    addGlobalEventHandler(&ChooseDupEntranceView::onBagRefresh);
}

void ChooseDupEntranceView::active(int dupId) {
    // Opened first, because the title below asks the entrance for the current dungeon.
    _entrance->open(dupId, [this](int difficulty, Ptr<zel::Widget> cell) { fillCell(difficulty, cell); });
    setTitle(lang(text::DupEntranceTitle, chooserPoints().getEntranceDupNameByDupId(getCurrentDupId())));
    _entrance->drawDiscount(_ui.conDiscount, _ui.conDiscount.lblDiscount);
    // Two steps: the first settles the difficulty, and its callback then schedules the drawing, so
    // refresh() reads a choice already made.
    _entrance->scheduleRefresh(whileOpen(), [this] {
        _entrance->choose(std::nullopt);
        scheduleRefresh();
    });
}

void ChooseDupEntranceView::deactive() {
    // Cancelled before the base class closes the window, so that no scheduled drawing is left
    // over.
    _entrance->cancelRefresh();
    UnFullScreenViewMaster::deactive();
}

void ChooseDupEntranceView::fillCell(int difficulty, Ptr<zel::Widget> widget) {
    const ChooserCell cell{widget};
    _entrance->drawCell(widget, cell.imgIcon, cell.lblLevel, difficulty);
    bindEvent(widget, [this, difficulty] {
        // While the touch still counts as a drag, the cell under the finger is not chosen; the
        // snap decides instead.
        if (!_entrance->carousel().isDragged()) select(difficulty);
    });
}

void ChooseDupEntranceView::select(std::optional<int> difficulty) {
    // Read before choose() can change it. At difficulty 2, select(2) redraws the discount and
    // stops, while select(3) or a call without a difficulty goes on to the full refresh.
    const int before = _entrance->getCurrentDifficulty();
    const auto chosen = _entrance->choose(difficulty);
    if (!chosen) return;
    _entrance->drawDiscount(_ui.conDiscount, _ui.conDiscount.lblDiscount);
    if (difficulty && *chosen == before) return;
    scheduleRefresh();
}

void ChooseDupEntranceView::scheduleRefresh() {
    _entrance->scheduleRefresh(whileOpen(), [this] { refresh(); });
}

void ChooseDupEntranceView::refresh() {
    _entrance->drawTitle(_ui.imgTitle, _ui.imgTitleBg);
    const int difficulty = _entrance->getCurrentDifficulty();
    // With three difficulties the left arrow shows at 2 and 3, the right one at 1 and 2.
    _ui.btnLeft->setVisible(difficulty > 1);
    _ui.btnRight->setVisible(difficulty < _entrance->getDifficultyCount());
    drawList();
    drawHeader();
}

void ChooseDupEntranceView::drawHeader() {
    const int dupId = getCurrentDupId();
    const auto icon = chooserPoints().getEntranceTicketIconPicByDupId(dupId);
    // Kept for onBagRefresh(), which compares the changed items with it; 0 means that no ticket
    // has been drawn yet.
    _ticketShown = icon.itemTid;
    _ui.imgTicket->setPictureName(icon.icon);
    const auto tickets = chooserPoints().isDupTicketEnoughByDupId(dupId);
    _ui.lblTicketCount->setText("x" + std::to_string(tickets.held));
    _ui.lblTicketCount->setTextColor(tickets.isEnough ? engine::Color::rgb(0x00, 0xb0, 0x11)
                                                      : engine::Color::rgb(0xfc, 0x1b, 0x1b));
}

void ChooseDupEntranceView::drawList() {
    auto& list = *_ui.lvDup;
    list.clearItems();
    int index = 0;
    for (const auto point : _entrance->dungeonsOf(_entrance->getCurrentDifficulty()))
        drawRow(list.addItem<Row>(), index++, *point);
    list.adjustLayout();
    // The rows are rebuilt on a ticket change as well, so that also brings the list back to its
    // top.
    list.jumpToTop();
}

void ChooseDupEntranceView::drawRow(const Row& row, int index, const RegionPointRow& point) {
    const int dupId = point.id;
    const int current = getCurrentDupId();
    row.lblLevel->setText(
        fmt::format("{}\n{}", ExtraterritorialDupEntranceVo::getEntranceDupMinLvByDupId(dupId), lang(text::WordLevel)));
    // The row's place in the list, counted from 0, picks the background, not the dungeon id.
    row.stLevelBg->setState(index);
    AwardCells::show(row.awards, chooserPoints().getEntranceAwardListConfigData(dupId), {.size = 56, .most = 5});
    // The icon goes by the current dungeon; the cost and its colour below go by the row's own.
    row.imgKey->setPictureName(chooserPoints().getEntranceTicketIconPicByDupId(current).icon);
    const auto tickets = chooserPoints().isDupTicketEnoughByDupId(dupId);
    row.rlblCost->setText(marked("x" + std::to_string(tickets.cost), tickets.isEnough));
    const RowState state = rowStateOf(dupId);
    row.state->setState(state);
    const auto level = ExtraterritorialDupEntranceVo::isDupLvEnoughByDupId(dupId);
    // Both conditions are written whatever the state, and the colour tells which one fails. With
    // level 60 needed, level 55 held and the previous dungeon passed, the first line is red and
    // the second green.
    row.state.rlblNotOpen->setText(
        marked(lang(text::ChooserNeedsLevel, level.minLevel, MainPlayData::get().getLevel()), level.isEnough) +
        "<br/>" + marked(lang(text::ChooserNeedsPrevious), chooserPoints().isPassPreDupByCurDupId(dupId)));
    const auto fight = [this, current, dupId] {
        FieldDupActions::fight(whileOpen(), current, dupId, [this] { close(); });
    };
    row.state.btnFight->setGrayEnabled(!tickets.isEnough);
    row.state.btnFight2->setGrayEnabled(!tickets.isEnough);
    row.state.btnSweep->setGrayEnabled(!tickets.isEnough);
    bindEvent(row.state.btnFight, fight);
    bindEvent(row.state.btnFight2, fight);
    bindEvent(row.state.btnSweep, [this, current, dupId] { FieldDupActions::sweep(whileOpen(), current, dupId); });
}

void ChooseDupEntranceView::onBagRefresh(const Event::BagRefresh& change) {
    // The test for 0 keeps a change that arrives before the first header from being matched
    // against item 0.
    if (_ticketShown == 0 || !BagModel::isItemCountChangedInBag(change, _ticketShown)) return;
    drawHeader();
    drawList();
}
