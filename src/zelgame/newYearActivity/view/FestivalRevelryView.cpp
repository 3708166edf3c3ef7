/*
 * Runs the revelry page from the activity model, which holds the days, rows, showcase entries and
 * bar data; the page itself keeps the selected day and copies of the rows and entries it shows.
 * Claims go to the controller, and the page changes only when the matching event comes back. A
 * full refresh picks the day first, because the tabs and the list are both drawn from it. Opening
 * the page starts the showcase and closing it stops both the showcase and the bar's animations.
 */
#include "zelgame/newYearActivity/view/FestivalRevelryView.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/GameMode.h"
#include "core/ui/NumberTexts.h"
#include "core/ui/UI.h"
#include "core/ui/WidgetEffects.h"
#include "core/utils/Lang.h"
#include "platform/base/Numbers.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picturebox.h"
#include "platform/ui/StateContainer.h"
#include "platform/ui/rich/RichLabel.h"
#include "platform/ui/scroll/ListView.h"
#include "texts/newYearActivity.h"
#include "zelgame/common/AwardClaim.h"
#include "zelgame/global/PlayerEvents.h"
#include "zelgame/newYearActivity/NewYearActivityController.h"
#include "zelgame/newYearActivity/NewYearActivityEvents.h"
#include "zelgame/newYearActivity/model/NewYearActivityModel.h"
#include "zelgame/newYearActivity/view/FestivalActivityView.h"
#include "zelgame/newYearActivity/view/FestivalCells.h"
#include "zelgame/operateactivity/model/constData/OperateActivityDefine.h"
#include "zelgame/sevenDaysCelebrate/CelebrationActions.h"
#include "zelgame/tip/TipController.h"
#include "zelgame/tip/view/rewards/GetItemView.h"

namespace {

using namespace AwardClaimState;
using RevelryDayTab = layout::SpringPay::WtTab;
using RevelryRowCell = layout::SpringPay::WtItem;

constexpr const char* REVELRY_COMMON_BANNER = "png/img_springPay01.png";
constexpr const char* REVELRY_THEMED_BANNER = "png/img_springPayNewYear.png";
constexpr int CLAIM_GLOW = 70028;
constexpr int SELECTED_TAB = 0;
constexpr int OTHER_TAB = 1;
/// The button group's looks follow the row's claim state.
constexpr int GO_LOOK = CanNotGet;

NewYearActivityModel& revelry() {
    return NewYearActivityController::getModel();
}

/// "第三天"; a day past the numerals in digits.
std::string dayNumeral(int day) {
    const std::string numeral = NumberTexts::toChineseNumber(day);
    return numeral.empty() ? std::to_string(day) : numeral;
}

}  // namespace

void FestivalRevelryView::onCreate() {
    _ui.scReTab->setVisible(false);
    // This widget is the pattern handed to the bar for its markers, so it is not shown itself.
    _ui.wtAccAward->setVisible(false);
    _ui.lv->clearItems();
}

void FestivalRevelryView::bindAllEvents() {
    bindEvent(_ui.wtBanner.btnClose, [] { game().ui().close<FestivalActivityView>(); });
    bindEvent(_ui.wtLeft.wtModel.wtIcon, &FestivalRevelryView::showDressTip);
}

void FestivalRevelryView::addAllGlobalEventHandler() {
    addGlobalEventHandler(&FestivalRevelryView::onGetAward);
    // A claimed bar award changes neither the day's rows nor the tabs here, so only the bar is
    // drawn again.
    addGlobalEventHandler<Event::FestivalRevelryGetAccAward>([this] { _bar.draw(revelry().getRevelryAccAwardData()); });
    // New row data keeps the selected day and the list's scroll position is not reset, unlike in
    // onRefreshAll().
    addGlobalEventHandler<Event::FestivalRevelryUpdateItems>([this] {
        drawTabs();
        drawList();
    });
    addGlobalEventHandler<Event::SystemReset>(&FestivalRevelryView::onRefreshAll);
}

// Both banners are set, since a cached page may have shown the other theme's.
void FestivalRevelryView::active(const FestivalPageData& data) {
    const bool isCommon = data.themeType == OperateActivityDefine::THEMME_TYPE_COMMON;
    _ui.wtBanner.imgBanner->setPictureName(isCommon ? REVELRY_COMMON_BANNER : REVELRY_THEMED_BANNER);
    onRefreshAll();
}

void FestivalRevelryView::onRefreshAll() {
    // Both drawTabs() and drawList() read `_selectedDay`, so it has to be settled before either
    // runs.
    _selectedDay = revelry().getRevelryNextSelectedIndexSmart();
    drawTabs();
    drawList();
    // The list may still be scrolled from the day or the opening before.
    _ui.lv->jumpToTop();
    drawLeft();
    _bar.draw(revelry().getRevelryAccAwardData());
}

void FestivalRevelryView::deactive() {
    // onRefreshAll() starts the showcase again through drawLeft() at the next opening.
    _turner.stop();
    _bar.stop();
}

void FestivalRevelryView::drawTabs() {
    const Ptr<zel::ListView> tabs = _ui.pgvTabs;
    const int days = revelry().getRevelryDays();
    tabs->setItemCount(days);
    for (int day = 1; day <= days; ++day) {
        // Days count from 1 and list items from 0, so day 3 is item 2.
        const RevelryDayTab cell{tabs->getItem(day - 1)};
        const std::string caption = fmt::format("第{}天", dayNumeral(day));
        const bool hasClaim = revelry().isHaveAwardOnRevelryByDay(day);
        // Both buttons of a tab get the caption, the red dot and the handler, because chooseDay()
        // only switches the tab's state and fills nothing in.
        cell.btnTab1.labTab->setText(caption);
        cell.btnTab2.labTab->setText(caption);
        cell.btnTab1.redPot->setVisible(hasClaim);
        cell.btnTab2.redPot->setVisible(hasClaim);
        bindEvent(cell.btnTab1, [this, day] { chooseDay(day); });
        bindEvent(cell.btnTab2, [this, day] { chooseDay(day); });
        cell->setState(day == _selectedDay ? SELECTED_TAB : OTHER_TAB);
    }
    // Day 5 still opens at the top and day 6 at the end. This runs on every redraw of the tabs,
    // while a press on a tab leaves their scroll alone.
    if (_selectedDay > SCROLLED_AFTER) {
        tabs->jumpToBottom();
    } else {
        tabs->jumpToTop();
    }
}

void FestivalRevelryView::chooseDay(int day) {
    // Pressing the selected tab again must not redraw the list or throw away its scroll position.
    if (day == _selectedDay) return;
    // A day still to come is refused before anything changes, so the tabs and the list keep
    // agreeing on the selected day.
    if (day > revelry().getRevelryCurDay())
        return TipController::get().showMsgOnNode(lang(text::FestivalRevelryDayNotCome, dayNumeral(day)));
    // The old tab is found through `_selectedDay`, so it has to be switched before the new day is
    // stored. Only these two tabs change; the others need no redraw.
    if (const auto previous = _ui.pgvTabs->getItem(_selectedDay - 1))
        previous.as<zel::StateContainer>()->setState(OTHER_TAB);
    if (const auto chosen = _ui.pgvTabs->getItem(day - 1)) chosen.as<zel::StateContainer>()->setState(SELECTED_TAB);
    _selectedDay = day;
    drawList();
    _ui.lv->jumpToTop();
}

void FestivalRevelryView::drawList() {
    // The rows are fetched again at each draw, so a claim or an update shows its new state without
    // being patched into the old rows.
    _rows = revelry().getRevelryAwardDatasByDay(_selectedDay);
    const Ptr<zel::ListView> list = _ui.lv;
    list->setItemCount(countOf(_rows));
    for (int position = 1; position <= countOf(_rows); ++position) {
        const Ptr<zel::Widget> item = list->getItem(position - 1);
        item->setName("item" + std::to_string(position));
        item->setVisible(true);
        drawRow(item, nth(_rows, position));
    }
}

void FestivalRevelryView::drawRow(Ptr<zel::Widget> item, const RevelryShownRow& row) {
    const RevelryRowCell cell{item};
    cell.rlTitle->setText(row.desc);
    // The list's items are filled again on each draw, so the glow is removed first; otherwise a
    // row already claimed could keep the glow it had while claimable.
    WidgetEffects::removeEffect(cell.wtBtn.btnGetAward, CLAIM_GLOW);
    // The clamp keeps the state within the looks of the button group, which run from GO_LOOK to
    // AlreadyGot.
    cell.wtBtn->setState(std::clamp(row.state, GO_LOOK, AlreadyGot));
    if (row.state == CanGet) WidgetEffects::addEffect(cell.wtBtn.btnGetAward, CLAIM_GLOW);
    cell.wtBtn.btnGo.labBtnName->setText(row.noStr);
    // The handler needs its own copy, because `row` refers into `_rows` and the next drawList()
    // replaces that vector.
    const RevelryShownRow pressed = row;
    bindEvent(cell.wtBtn.btnGo, [this, pressed] { go(pressed); });
    // A claim needs only the row's index. The row is not marked here; onGetAward() redraws it once
    // the award is granted.
    bindEvent(cell.wtBtn.btnGetAward,
              [index = row.row.index] { NewYearActivityController::get().csRevelryGetAward(index); });

    const Ptr<zel::ListView> awards = cell.lvAwards;
    const auto& rewards = row.row.awards;
    awards->setItemCount(countOf(rewards));
    for (int position = 1; position <= countOf(rewards); ++position) {
        const Ptr<zel::Widget> award = awards->getItem(position - 1);
        award->setName("wtAward" + std::to_string(position));
        award->setVisible(true);
        FestivalCells::show(award, nth(rewards, position), {.isClaimed = row.state == AlreadyGot});
    }
    // An item filled again may still be scrolled from its earlier row, and with dragging switched
    // off the player could not bring it back.
    awards->jumpToTop();
    awards->setScrollEnabled(countOf(rewards) >= DRAGGED_FROM);
}

// One link is followed and the festival window closed; several are offered in the link-way window.
void FestivalRevelryView::go(const RevelryShownRow& row) {
    if (CelebrationActions::go(row.row.connect, row.row.getdes)) game().ui().close<FestivalActivityView>();
}

void FestivalRevelryView::drawLeft() {
    const auto& left = _ui.wtLeft;
    _showDatas = revelry().getRevelryShowDatas();
    const bool isEmpty = _showDatas.empty();
    // The static image stands in for the model, name and fight value when there is no entry to
    // show.
    left.imgStaticImage->setVisible(isEmpty);
    for (const Ptr<zel::Widget> part :
         {Ptr<zel::Widget>(left.wtFight), Ptr<zel::Widget>(left.wtName), Ptr<zel::Widget>(left.wtModel.labNeedVal),
          Ptr<zel::Widget>(left.wtModel.img10)})
        part->setVisible(!isEmpty);
    if (isEmpty) {
        // showEntry() decides this mark for a real entry, so without one it has to be hidden here.
        // Stopping the turner also removes the models of an earlier draw.
        left.wtModel.imgGot->setVisible(false);
        _turner.stop();
        return;
    }
    _turner.start(_showDatas);
    // The turner reports an entry only after a turn has brought it in, so the first one's texts
    // are filled by hand.
    showEntry(1);
}

void FestivalRevelryView::showEntry(int position) {
    const auto entry = findNth(_showDatas, position);
    // A position outside the entries leaves the texts as they are.
    if (!entry) return;
    const auto& left = _ui.wtLeft;
    left.wtName.imgDressName->setPictureName(entry->img);
    left.wtName.imgDressTag->setVisible(entry->isDress());
    left.wtFight.labVal->setText(std::to_string(entry->fight));
    // The claim state is asked for at each showing and not kept with the entry, so a claim made
    // meanwhile shows when the entry next comes round.
    const bool isClaimed = revelry().getRevelryAccAwardState(entry->v.index) == AlreadyGot;
    left.wtModel.labNeedVal->setText(isClaimed ? "" : lang(text::FestivalRevelryNeed, entry->v.new_price));
    left.wtModel.img10->setVisible(!isClaimed);
    left.wtModel.imgGot->setVisible(isClaimed);
}

void FestivalRevelryView::showDressTip() {
    // The position comes from the turner, so the tip belongs to the entry it holds as current;
    // with no entries nothing is found and no tip opens.
    if (const auto entry = findNth(_showDatas, _turner.position())) TipController::get().showDressTips(entry->itemTid);
}

void FestivalRevelryView::claimAccAward(int index) {
    // The bar calls this with the pressed award's index, and the answer comes back as the event
    // that redraws the bar.
    NewYearActivityController::get().csRevelryGetAccAward(index);
}

// The page stays on its day while that has something to claim, and the row's icons fly to the bar once the player
// has seen what it gave.
void FestivalRevelryView::onGetAward(const Event::FestivalRevelryGetAward& event) {
    // The current day is passed as the one to prefer, whereas onRefreshAll() lets the model choose
    // freely.
    _selectedDay = revelry().getRevelryNextSelectedIndexSmart(_selectedDay);
    drawTabs();
    drawList();
    const auto shown = TipController::get().showDCSortGiftResult(event.awards);
    // Without a reward window there is no closing to wait for, so the icons fly at once.
    if (shown) {
        shown->registerCloseCallback({whileOpen(), [this] { flyToBar(); }});
    } else {
        flyToBar();
    }
}

void FestivalRevelryView::flyToBar() {
    const Ptr<zel::Widget> root = getRootWidget();
    // The icons start from the list's position whichever row was granted, and the bar's data is
    // read from the model when they arrive.
    _bar.flyIn(root, _ui.lv->getDerivedPosition(), [] { return revelry().getRevelryAccAwardData(); });
}
