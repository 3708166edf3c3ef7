/*
 * Builds the two rebate pages by handing AwardRowPage a set of callbacks that read the derived
 * page's rows, figures and end time. Each row becomes a look whose click goes to press(), which
 * claims the award or opens a payment for the missing amount. The page by day also keeps the
 * chosen day, which decides both the rows listed and the tab marked. The page of today's pay
 * instead leaves it to its derived class to say when its rows need drawing again.
 */
#include "zelgame/common/PayRebatePages.h"

#include "core/utils/Common.h"
#include "core/utils/Lang.h"
#include "platform/base/Numbers.h"
#include "texts/common.h"
#include "zelgame/charge/ChargeController.h"
#include "zelgame/common/AwardClaim.h"
#include "zelgame/tip/TipController.h"

namespace {

constexpr int CHOSEN_TAB = 0;
constexpr int OTHER_TAB = 1;

// Falls back to plain digits when getChineseNum has no numeral for the day.
std::string dayName(int day) {
    return lang(text::DayN, Common::getChineseNum(day).value_or(std::to_string(day)));
}

void openRecharge() {
    ChargeController::get().openEnter();
}

}  // namespace

// The rules hold only a reference to the page here. Their callbacks end in pure virtual methods,
// so none may run before the derived page is fully constructed.
PayByDayPage::PayByDayPage(const ViewContext& context, std::string_view layoutFile)
    : AwardRowPage(context, layoutFile, rulesOf(*this)) {
    _page.wtBanner.rlTopTitle->setVisible(false);
    _page.wtBanner.labBanner->setVisible(false);
}

AwardRowPageRules PayByDayPage::rulesOf(PayByDayPage& page) {
    return {.rows = [&page] { return page.looks(); },
            .endTime = [&page] { return std::optional<std::int64_t>(page.endTime()); },
            .onTimeUp = [&page] { page.onTimeUp(); },
            .extraButton = openRecharge};
}

void PayByDayPage::onActivate() {
    // Set before buildTabs(), because markTab() compares each day with it.
    _chosenDay = currentDay();
    _page.wtBanner.imgBanner->setPictureName(bannerPicture());
    _page.wtBanner.wtPay.labPayTitle->setText(lang(text::PayTotalLabel));
    _page.wtBanner.wtPay.labPayNum->setText(totalPaid());
    buildTabs();
}

void PayByDayPage::buildTabs() {
    const int days = totalDays();
    _ui.wtPage.lvDays->setItemCount(days);
    for (int day = 1; day <= days; ++day) {
        // Days count from 1 and list items from 0, so day 1 is item 0.
        const layout::PayRound::WtPage::ScTab tab{_ui.wtPage.lvDays->getItem(day - 1)};
        // A tab holds two checkboxes, one for each of its looks, so both get the name and the
        // handler.
        for (const Ptr<zel::Checkbox> look : {Ptr<zel::Checkbox>(tab.btnTab1), Ptr<zel::Checkbox>(tab.btnTab2)}) {
            look->setText(dayName(day));
            bindEvent(look, [this, day] { chooseDay(day); });
        }
        markTab(day);
    }
}

// Draws one tab from _chosenDay and the day's awards; a day without a list item is passed over.
void PayByDayPage::markTab(int day) const {
    const auto item = _ui.wtPage.lvDays->getItem(day - 1);
    if (!item) return;
    const layout::PayRound::WtPage::ScTab tab{item};
    tab->setState(day == _chosenDay ? CHOSEN_TAB : OTHER_TAB);
    // These two flags are the same for every day. Setting them again also undoes a toggle that a
    // tap may have made, which is why chooseDay() marks the tab even when the choice does not
    // change.
    tab.btnTab1->setSelected(true);
    tab.btnTab2->setSelected(false);
    const bool isRed = hasAwardOnDay(day);
    tab.btnTab1.redPot1->setVisible(isRed);
    tab.btnTab2.redPot2->setVisible(isRed);
}

// Only days up to the current one can be chosen.
void PayByDayPage::chooseDay(int day) {
    if (day > currentDay()) {
        markTab(day);
        return TipController::get().showMsgOnNode(lang(text::DayNotReached, day));
    }
    if (day == _chosenDay) return markTab(day);
    const int before = _chosenDay;
    // Changed before either tab is marked: going from day 2 to day 3, markTab(2) must already find
    // 3 chosen to draw day 2 as the other look.
    _chosenDay = day;
    markTab(before);
    markTab(day);
    rebuild();
    _page.lvList->jumpToTop();
}

std::vector<AwardRowLook> PayByDayPage::looks() const {
    const std::int64_t total = totalPaid();
    std::vector<AwardRowLook> shown;
    for (const PayDayRow& row : rowsOfDay(_chosenDay)) {
        // The click keeps its own copy of the row, since the list from rowsOfDay() is gone after
        // the loop. It therefore acts on the state the row had when it was drawn.
        shown.push_back(
            {.id = row.id,
             .desc = lang(row.num <= total ? text::PayTotalReached : text::PayTotalNotReached, row.num, total, row.num),
             .face = claimFace(row.state),
             .awards = row.awards,
             .cellsGot = row.state == AwardClaimState::AlreadyGot,
             .onClick = [this, row] { press(row); }});
    }
    return shown;
}

void PayByDayPage::press(const PayDayRow& row) const {
    if (row.state == AwardClaimState::CanGet) return claim(row.id);
    if (row.state == AwardClaimState::AlreadyGot) return;
    // The total is read at the press, not at the drawing: a row that needs 100 with 60 paid asks
    // for 40.
    ChargeController::get().fastCharge(row.num - totalPaid());
}

void PayByDayPage::onRowsChanged() {
    rebuild();
    _page.wtBanner.wtPay.labPayNum->setText(totalPaid());
    markTab(_chosenDay);
}

TodayPayPage::TodayPayPage(const ViewContext& context, std::string_view layoutFile)
    : AwardRowPage(context, layoutFile, rulesOf(*this)) {
    _page.wtBanner.rlTopTitle->setVisible(false);
}

AwardRowPageRules TodayPayPage::rulesOf(TodayPayPage& page) {
    // needsRebuild and afterRebuild work as a pair: askRebuild() raises the wish for new rows, and
    // setRebuilt() settles it once they are drawn.
    return {.rows = [&page] { return page.looks(); },
            .needsRebuild = [&page] { return page.needsRebuild(); },
            .afterRebuild = [&page] { page.setRebuilt(); },
            .endTime = [&page] { return page.endTime(); },
            .extraButton = openRecharge};
}

void TodayPayPage::onActivate() {
    _page.wtBanner.labBanner->setText(lang(text::PayResetsDaily));
    // With the list emptied, a rebuild has to be asked for, as the rows themselves may not have
    // changed since the last opening.
    _page.lvList->clearItems();
    askRebuild();
    refreshPayNum();
}

void TodayPayPage::refreshPayNum() {
    _page.wtBanner.wtPay.labPayNum->setText(paidToday());
}

void TodayPayPage::refreshList() {
    rebuild();
}

std::vector<AwardRowLook> TodayPayPage::looks() const {
    std::vector<AwardRowLook> shown;
    for (const AccPayRebateListRow& row : rows()) {
        shown.push_back({.id = row.id,
                         .desc = row.desc,
                         .face = claimFace(row.state),
                         .awards = row.awards,
                         .cellsGot = row.state == AwardClaimState::AlreadyGot,
                         .onClick = [this, row] { press(row); }});
    }
    return shown;
}

void TodayPayPage::press(const AccPayRebateListRow& row) const {
    if (row.state == AwardClaimState::CanGet) return claim(row.id);
    // Pays only for CanNotGet, so a press in any state but this and CanGet does nothing.
    if (row.state == AwardClaimState::CanNotGet) ChargeController::get().fastCharge(row.needPayNum - paidToday());
}
