#include "zelgame/common/PayRebatePages.h"

#include "core/utils/Common.h"
#include "core/utils/Lang.h"
#include "platform/base/Numbers.h"
#include "texts/common.h"
#include "zelgame/charge/ChargeController.h"
#include "zelgame/common/AwardClaim.h"
#include "zelgame/common/ClaimButton.h"
#include "zelgame/props/view/PropItem.h"
#include "zelgame/tip/TipController.h"

namespace {

constexpr int CLAIMED_LOOK = 0;
constexpr int BUTTON_LOOK = 1;
constexpr int CHOSEN_TAB = 0;
constexpr int OTHER_TAB = 1;
/// A row's rewards can be dragged only when they do not all fit.
constexpr int DRAGGABLE_REWARDS = 7;

std::string dayName(int day) {
    return lang(text::DayN, Common::getChineseNum(day).value_or(std::to_string(day)));
}

}  // namespace

void PayByDayPage::bindAllEvents() {
    bindEvent(_ui.btnPay, [] { ChargeController::get().openEnter(); });
}

void PayByDayPage::active(int /*tab*/) {
    _chosenDay = currentDay();
    _ui.imgBanner->setPictureName(bannerPicture());
    _ui.labTitle->setText(lang(text::PayTotalLabel));
    _ui.labTotal->setText(totalPaid());
    buildTabs();
    refreshRows();
    _ui.lvList->jumpToTop();
    _countdown.start(endTime(), [this](std::int64_t left) { onTimeLeft(left); });
}

void PayByDayPage::deactive() {
    _countdown.stop();
}

void PayByDayPage::buildTabs() {
    const int days = totalDays();
    _ui.lvDays->setItemCount(days);
    for (int day = 1; day <= days; ++day) {
        const layout::PayRound::ScTab tab{_ui.lvDays->getItem(day - 1)};
        for (const Ptr<zel::Checkbox> look : {Ptr<zel::Checkbox>(tab.btnTab1), Ptr<zel::Checkbox>(tab.btnTab2)}) {
            look->setText(dayName(day));
            bindEvent(look, [this, day] { chooseDay(day); });
        }
        markTab(day);
    }
}

void PayByDayPage::markTab(int day) const {
    const auto item = _ui.lvDays->getItem(day - 1);
    if (!item) return;
    const layout::PayRound::ScTab tab{item};
    tab->setState(day == _chosenDay ? CHOSEN_TAB : OTHER_TAB);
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
    _chosenDay = day;
    markTab(before);
    markTab(day);
    refreshRows();
    _ui.lvList->jumpToTop();
}

void PayByDayPage::refreshRows() {
    const auto rows = rowsOfDay(_chosenDay);
    _ui.lvList->setItemCount(countOf(rows));
    for (int at = 0; at < countOf(rows); ++at) {
        fillRow(layout::PayRound::WtItem{_ui.lvList->getItem(at)}, rows.at(static_cast<std::size_t>(at)));
    }
}

void PayByDayPage::fillRow(const layout::PayRound::WtItem& item, const PayDayRow& row) {
    const std::int64_t total = totalPaid();
    item.rlTitle->setText(
        lang(row.num <= total ? text::PayTotalReached : text::PayTotalNotReached, row.num, total, row.num));
    const bool isGot = row.state == AwardClaimState::AlreadyGot;
    item.wt4->setState(isGot ? CLAIMED_LOOK : BUTTON_LOOK);
    ClaimButton::show(item.wt4.btnGet, row.state);
    bindEvent(item.wt4.btnGet, [this, row] { press(row); });
    item.lvAwards->setItemCount(countOf(row.awards));
    for (int at = 0; at < countOf(row.awards); ++at) {
        const RewardRecord& award = row.awards.at(static_cast<std::size_t>(at));
        PropItem::createRewardItem(item.lvAwards->getItem(at), {.tid = award.tid, .num = award.num})
            .setAwardGetState(isGot);
    }
}

void PayByDayPage::press(const PayDayRow& row) const {
    if (row.state == AwardClaimState::CanGet) return claim(row.id);
    if (row.state == AwardClaimState::AlreadyGot) return;
    ChargeController::get().fastCharge(row.num - totalPaid());
}

void PayByDayPage::onRowsChanged() {
    refreshRows();
    _ui.labTotal->setText(totalPaid());
    markTab(_chosenDay);
}

void PayByDayPage::onTimeLeft(std::int64_t seconds) {
    if (seconds > 0) return _ui.labTime->setText(AwardClaim::remainingTimeText(seconds));
    _countdown.stop();
    onTimeUp();
}

void TodayPayPage::bindAllEvents() {
    bindEvent(_ui.btnPay, [] { ChargeController::get().openEnter(); });
}

void TodayPayPage::active(int /*tab*/) {
    _ui.labReset->setText(lang(text::PayResetsDaily));
    _ui.lvList->clearItems();
    _ui.lvList->jumpToTop();
    askRebuild();
    refreshPayNum();
    refreshList();
    _countdown.start(endTime(),
                     [this](std::int64_t left) { _ui.labTime->setText(AwardClaim::remainingTimeText(left)); });
}

void TodayPayPage::deactive() {
    _countdown.stop();
}

void TodayPayPage::refreshPayNum() {
    _ui.labPayNum->setText(paidToday());
}

void TodayPayPage::refreshList() {
    if (!needsRebuild()) return;
    const auto shown = rows();
    _ui.lvList->setItemCount(countOf(shown));
    for (int at = 0; at < countOf(shown); ++at) {
        fillRow(layout::PayrewardSustained::WtItem{_ui.lvList->getItem(at)}, shown.at(static_cast<std::size_t>(at)));
    }
    setRebuilt();
}

void TodayPayPage::fillRow(const layout::PayrewardSustained::WtItem& item, const AccPayRebateListRow& row) {
    item.rlDesc->setText(row.desc);
    const bool isGot = row.state == AwardClaimState::AlreadyGot;
    item.wt4->setState(isGot ? CLAIMED_LOOK : BUTTON_LOOK);
    item.wt4.btnGet->setText(lang(text::Claim));
    ClaimButton::show(item.wt4.btnGet, row.state);
    bindEvent(item.wt4.btnGet, [this, row] { press(row); });

    item.lvAwards->setItemCount(countOf(row.awards));
    for (int at = 0; at < countOf(row.awards); ++at) {
        PropItem::createRewardItem(item.lvAwards->getItem(at), row.awards.at(static_cast<std::size_t>(at)))
            .setAwardGetState(isGot);
    }
    item.lvAwards->jumpToTop();  // the start of a list that runs across
    const bool isDraggable = countOf(row.awards) >= DRAGGABLE_REWARDS;
    item.lvAwards->setScrollEnabled(isDraggable);
    item.lvAwards->setScrollBarVisible(isDraggable);
}

void TodayPayPage::press(const AccPayRebateListRow& row) const {
    if (row.state == AwardClaimState::CanGet) return claim(row.id);
    if (row.state == AwardClaimState::CanNotGet) ChargeController::get().fastCharge(row.needPayNum - paidToday());
}
