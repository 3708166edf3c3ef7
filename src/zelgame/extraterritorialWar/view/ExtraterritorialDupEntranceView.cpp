/*
 * Shows a dungeon group's difficulties in a carousel, with an action area for the chosen one. The
 * arrows, a tap on a cell and the snap after a drag all go through select(), which lets _entrance
 * choose, schedules refresh() and redraws the discounts. refresh() draws the title, arrows, awards
 * and action area, whose page getPage() picks from the dungeon's pass state and the player's
 * level. onCreate() has to build _entrance before the other methods run, as they use it without a
 * test.
 */
#include "zelgame/extraterritorialWar/view/ExtraterritorialDupEntranceView.h"

#include "core/GameMode.h"
#include "core/utils/Color.h"
#include "core/utils/Lang.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picturebox.h"
#include "platform/ui/StateContainer.h"
#include "platform/ui/scroll/ListView.h"
#include "texts/common.h"
#include "texts/extraterritorialWar.h"
#include "zelgame/bag/BagEvents.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/common/AwardCells.h"
#include "zelgame/dup/DupEvents.h"
#include "zelgame/dup/topics/DupFieldDungeons.h"
#include "zelgame/extraterritorialWar/ExtraterritorialWarController.h"
#include "zelgame/extraterritorialWar/model/ExtraterritorialWarModel.h"
#include "zelgame/extraterritorialWar/model/constData/ExtraterritorialDupEntranceDefine.h"
#include "zelgame/extraterritorialWar/view/FieldDupActions.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/global/PlayerEvents.h"

namespace {

using namespace ExtraterritorialDupEntranceDefine;
using EntranceCell = layout::ExtraterritorialDupEntranceView::DifficultyCell;
constexpr auto HOLDS = engine::Color::rgb(0x00, 0xb0, 0x11);

const ExtraterritorialDupEntranceVo& gatePoints() {
    return ExtraterritorialWarController::getModel().getEntranceVo();
}

}  // namespace

void ExtraterritorialDupEntranceView::onCreate() {
    // Held in an optional because it takes the list and the arrows of the layout, and so can only
    // be built once those exist.
    _entrance.emplace(_ui.lvDifficulty, _ui.btnLeft, _ui.btnRight);
}

void ExtraterritorialDupEntranceView::bindAllEvents() {
    bindEvent(_ui.btnLeft, [this] { select(_entrance->getCurrentDifficulty() - 1); });
    bindEvent(_ui.btnRight, [this] { select(_entrance->getCurrentDifficulty() + 1); });
    bindEvent(_ui.lvDifficulty, zel::Scrolling, [this] { _entrance->carousel().noteScrolling(); });
    // takeSnap() may give nothing, and then the selection stays as it is. The handler is bound to
    // both the end of a touch and its leaving the list, so a drag that finishes outside still
    // settles on a difficulty.
    const auto snap = [this] {
        if (const auto difficulty = _entrance->carousel().takeSnap()) select(*difficulty);
    };
    bindEvent(_ui.lvDifficulty, zel::TouchEnded, snap);
    bindEvent(_ui.lvDifficulty, zel::TouchLeaved, snap);
    // The dungeon id is read at the press, not at the binding, so one handler serves all three
    // pages and follows the current choice.
    const auto fight = [this] {
        const int dupId = getCurrentDupId();
        FieldDupActions::fight(whileOpen(), dupId, dupId, [this] { close(); });
    };
    const auto buy = [this] { DupFieldDungeons::get().buyRegionTicket(getCurrentDupId()); };
    auto& action = _ui.conAction;
    bindEvent(action.closePage.btnFight, fight);
    bindEvent(action.fightPage.btnFight, fight);
    bindEvent(action.quickPage.btnFight, fight);
    bindEvent(action.fightPage.btnBuy, buy);
    bindEvent(action.quickPage.btnBuy, buy);
    bindEvent(action.quickPage.btnSweep, [this] {
        const int dupId = getCurrentDupId();
        FieldDupActions::sweep(whileOpen(), dupId, dupId);
    });
}

void ExtraterritorialDupEntranceView::addAllGlobalEventHandler() {
    addGlobalEventHandler<Event::ExtraterritorialDupRefresh>([this] { select(std::nullopt); });
    addGlobalEventHandler(&ExtraterritorialDupEntranceView::onBagRefresh);
    // Only the action area is drawn again after a reconnect; the choice, title and awards stay.
    addGlobalEventHandler<Event::Reconnect>(&ExtraterritorialDupEntranceView::drawAction);
}

void ExtraterritorialDupEntranceView::active(int dupId) {
    // Must come before the title, which reads the current dungeon from _entrance.
    _entrance->open(dupId, [this](int difficulty, Ptr<zel::Widget> cell) { fillCell(difficulty, cell); });
    setTitle(lang(text::DupEntranceTitle, gatePoints().getEntranceDupNameByDupId(getCurrentDupId())));
    // The first selection is scheduled rather than made here, and bound to the view being open;
    // deactive() cancels it if it is still pending.
    _entrance->scheduleRefresh(whileOpen(), [this] { select(std::nullopt); });
}

void ExtraterritorialDupEntranceView::deactive() {
    _entrance->cancelRefresh();
    UnFullScreenViewMaster::deactive();
}

void ExtraterritorialDupEntranceView::fillCell(int difficulty, Ptr<zel::Widget> widget) {
    const EntranceCell cell{widget};
    _entrance->drawCell(widget, cell.imgIcon, cell.lblLevel, difficulty);
    bindEvent(widget, [this, difficulty] {
        // A touch that dragged the list isn't a choice of the cell under it; the snap handler
        // picks the difficulty in that case.
        if (!_entrance->carousel().isDragged()) select(difficulty);
    });
}

void ExtraterritorialDupEntranceView::select(std::optional<int> difficulty) {
    // When _entrance turns the choice down, nothing is scheduled or redrawn.
    if (!_entrance->choose(difficulty)) return;
    scheduleRefresh();
    // The discounts are drawn at once, while the title, arrows, awards and action area wait for
    // the scheduled refresh().
    drawDiscounts();
}

void ExtraterritorialDupEntranceView::scheduleRefresh() {
    _entrance->scheduleRefresh(whileOpen(), [this] { refresh(); });
}

void ExtraterritorialDupEntranceView::refresh() {
    _entrance->drawTitle(_ui.imgTitle, _ui.imgTitleBg);
    const int difficulty = _entrance->getCurrentDifficulty();
    // Hiding the arrows at the ends keeps their steps in range: with 3 difficulties, the first
    // shows only the right arrow, the second both and the third only the left.
    _ui.btnLeft->setVisible(difficulty > 1);
    _ui.btnRight->setVisible(difficulty < _entrance->getDifficultyCount());
    AwardCells::show(_ui.awards, gatePoints().getEntranceAwardListConfigData(getCurrentDupId()), {.size = 64});
    drawAction();
}

// The order of the tests matters. A previous dungeon not yet passed closes the page whatever the
// level; a dungeon already passed offers the sweep without a level test; only one that is
// reachable but not passed is decided by the level.
int ExtraterritorialDupEntranceView::getPage() const {
    const int dupId = getCurrentDupId();
    if (!gatePoints().isPassPreDupByCurDupId(dupId)) return CLOSE;
    if (ExtraterritorialDupEntranceVo::isPassDupByDupId(dupId)) return QUICK;
    return ExtraterritorialDupEntranceVo::isDupLvEnoughByDupId(dupId).isEnough ? FIGHT : CLOSE;
}

void ExtraterritorialDupEntranceView::drawAction() {
    const int page = getPage();
    // The state is switched first, then only the page now showing is filled; the others keep their
    // old content until they are shown.
    _ui.conAction->setState(page);
    _ui.conAction->setVisible(true);
    if (page == CLOSE) return drawClosedPage();
    if (page == FIGHT) return drawTicketLine(_ui.conAction.fightPage);
    drawTicketLine(_ui.conAction.quickPage);
}

void ExtraterritorialDupEntranceView::drawClosedPage() {
    const auto& page = _ui.conAction.closePage;
    const int dupId = getCurrentDupId();
    // Level and previous dungeon are coloured separately, so the player sees which one is missing:
    // at level 30 with 40 needed and the previous dungeon passed, the level is red and the other
    // line green.
    const auto level = ExtraterritorialDupEntranceVo::isDupLvEnoughByDupId(dupId);
    page.lblLevel->setText(lang(text::DupNeedsLevel, level.minLevel, MainPlayData::get().getLevel()));
    page.lblLevel->setTextColor(level.isEnough ? HOLDS : Color::RED);
    const int difficulty = _entrance->getCurrentDifficulty();
    // The first difficulty has none before it, so the line is hidden there.
    page.lblPre->setVisible(difficulty > 1);
    page.lblPre->setText(
        lang(text::DupNeedsPrevious, ExtraterritorialDupEntranceVo::getEntranceLevelName(difficulty - 1)));
    page.lblPre->setTextColor(gatePoints().isPassPreDupByCurDupId(dupId) ? HOLDS : Color::RED);
    page.btnFight->setGrayEnabled(true);
}

// Serves both the fight page and the quick page, whose types differ but share the member names
// used here.
template <class Page>
void ExtraterritorialDupEntranceView::drawTicketLine(const Page& page) {
    const int dupId = getCurrentDupId();
    const auto icon = gatePoints().getEntranceTicketIconPicByDupId(dupId);
    // Remembers which item the line shows, so that onBagRefresh() can ignore changes to other
    // items.
    _ticketShown = icon.itemTid;
    page.imgTicket->setPictureName(icon.icon);
    const auto tickets = gatePoints().isDupTicketEnoughByDupId(dupId);
    page.lblTicket->setText(lang(text::DupTicketsHeld, tickets.held));
    page.lblTicket->setTextColor(tickets.isEnough ? HOLDS : Color::RED);
    page.lblCost->setText("x" + std::to_string(tickets.cost));
    page.btnFight->setGrayEnabled(!tickets.isEnough);
    // Compiled in only for a page type that has a sweep button; for the fight page the statement
    // is discarded.
    if constexpr (requires { page.btnSweep; }) page.btnSweep->setGrayEnabled(!tickets.isEnough);
}

void ExtraterritorialDupEntranceView::drawDiscounts() {
    // Both pages are drawn whichever is showing, since drawAction() may switch between them
    // without touching the discounts.
    _entrance->drawDiscount(_ui.conAction.fightPage.conDiscount, _ui.conAction.fightPage.conDiscount.lblDiscount);
    _entrance->drawDiscount(_ui.conAction.quickPage.conDiscount, _ui.conAction.quickPage.conDiscount.lblDiscount);
}

void ExtraterritorialDupEntranceView::onBagRefresh(const Event::BagRefresh& change) {
    // 0 means no ticket line has been drawn yet. A match redraws the whole action area, so the
    // count, its colour and the greyed buttons change together.
    if (_ticketShown != 0 && BagModel::isItemCountChangedInBag(change, _ticketShown)) drawAction();
}
