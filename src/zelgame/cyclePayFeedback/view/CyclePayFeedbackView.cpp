#include "zelgame/cyclePayFeedback/view/CyclePayFeedbackView.h"

#include <fmt/format.h>

#include "core/Timer.h"
#include "core/ui/UI.h"
#include "core/ui/WidgetEffects.h"
#include "core/utils/Common.h"
#include "core/utils/Lang.h"
#include "platform/base/Numbers.h"
#include "texts/common.h"
#include "zelgame/charge/ChargeController.h"
#include "zelgame/common/AwardClaim.h"
#include "zelgame/common/ClaimButton.h"
#include "zelgame/cyclePayFeedback/CyclePayFeedbackController.h"
#include "zelgame/cyclePayFeedback/CyclePayFeedbackEvents.h"
#include "zelgame/cyclePayFeedback/model/CyclePayFeedbackModel.h"
#include "zelgame/loopactivity/LoopActivityController.h"
#include "zelgame/loopactivity/model/constData/LoopActivityDefine.h"
#include "zelgame/props/view/PropItem.h"
#include "zelgame/tip/TipController.h"

namespace {

constexpr int CLAIMED_LOOK = 0;
constexpr int BUTTON_LOOK = 1;
constexpr int CHOSEN_TAB = 0;
constexpr int OTHER_TAB = 1;
/// The special rounds after a server merge have banners of their own, four on from the loop's.
constexpr int MERGED_BANNER_SHIFT = 4;
constexpr double CLOSE_DELAY_SECONDS = 0.1;

CyclePayFeedbackController& cyclePay() {
    return CyclePayFeedbackController::get();
}

std::string bannerOf(int round, int loop) {
    const bool isMerged = round > LoopActivityDefine::SpecialRoundAfterMergeMinIndex;
    return fmt::format("jpg/banner_payround{}.jpg", isMerged ? loop + MERGED_BANNER_SHIFT : loop);
}

std::string dayName(int day) {
    return lang(text::DayN, Common::getChineseNum(day).value_or(std::to_string(day)));
}

}  // namespace

void CyclePayFeedbackView::bindAllEvents() {
    bindEvent(_ui.btnPay, [] { ChargeController::get().openEnter(); });
}

void CyclePayFeedbackView::addAllGlobalEventHandler() {
    addGlobalEventHandler<Event::UpdateCyclePayFeedInfo>(&CyclePayFeedbackView::onInfoUpdate);
}

void CyclePayFeedbackView::active(int /*tab*/) {
    _totalDays = cyclePay().getActivityTotalDay();
    _chosenDay = cyclePay().getCurDay();
    build();
}

void CyclePayFeedbackView::deactive() {
    _countdown.stop();
}

void CyclePayFeedbackView::build() {
    const auto& cycle = LoopActivityController::get();
    _ui.imgBanner->setPictureName(bannerOf(cycle.getRoundNum(), cycle.getLoopNum()));
    _ui.labTitle->setText(lang(text::PayTotalLabel));
    _ui.labTotal->setText(CyclePayFeedbackController::getModel().getTotalCharge());
    buildTabs();
    refreshRows();
    _ui.lvList->jumpToTop();
    _countdown.start(cycle.getEndTime(), [this](std::int64_t left) { onTimeLeft(left); });
}

void CyclePayFeedbackView::buildTabs() {
    _ui.lvDays->setItemCount(_totalDays);
    for (int day = 1; day <= _totalDays; ++day) {
        const layout::PayRound::ScTab tab{_ui.lvDays->getItem(day - 1)};
        for (const Ptr<zel::Checkbox> look : {Ptr<zel::Checkbox>(tab.btnTab1), Ptr<zel::Checkbox>(tab.btnTab2)}) {
            look->setText(dayName(day));
            bindEvent(look, [this, day] { chooseDay(day); });
        }
        markTab(day);
    }
}

void CyclePayFeedbackView::markTab(int day) const {
    const auto item = _ui.lvDays->getItem(day - 1);
    if (!item) return;
    const layout::PayRound::ScTab tab{item};
    tab->setState(day == _chosenDay ? CHOSEN_TAB : OTHER_TAB);
    tab.btnTab1->setSelected(true);
    tab.btnTab2->setSelected(false);
    const bool isRed = cyclePay().checkHasAwardInOneDay(day);
    tab.btnTab1.redPot1->setVisible(isRed);
    tab.btnTab2.redPot2->setVisible(isRed);
}

// Only days up to today can be chosen.
void CyclePayFeedbackView::chooseDay(int day) {
    if (day > cyclePay().getCurDay()) {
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

void CyclePayFeedbackView::refreshRows() {
    const auto& rows = CyclePayFeedbackController::getModel().getInfolistByDay(_chosenDay);
    _ui.lvList->setItemCount(countOf(rows));
    for (int at = 0; at < countOf(rows); ++at) {
        fillRow(layout::PayRound::WtItem{_ui.lvList->getItem(at)}, rows.at(static_cast<std::size_t>(at)));
    }
}

void CyclePayFeedbackView::fillRow(const layout::PayRound::WtItem& item, const CyclePayDayRow& row) {
    const std::int64_t total = CyclePayFeedbackController::getModel().getTotalCharge();
    item.rlTitle->setText(
        lang(row.num <= total ? text::PayTotalReached : text::PayTotalNotReached, row.num, total, row.num));
    item.wt4->setState(row.state == AwardClaimState::AlreadyGot ? CLAIMED_LOOK : BUTTON_LOOK);
    ClaimButton::show(item.wt4.btnGet, row.state);
    bindEvent(item.wt4.btnGet, [this, row] { press(row); });
    item.lvAwards->setItemCount(countOf(row.awards));
    for (int at = 0; at < countOf(row.awards); ++at) {
        const RewardRecord& award = row.awards.at(static_cast<std::size_t>(at));
        PropItem::createRewardItem(item.lvAwards->getItem(at), {.tid = award.tid, .num = award.num});
    }
}

void CyclePayFeedbackView::press(const CyclePayDayRow& row) {
    if (row.state == AwardClaimState::CanGet) return cyclePay().requsetGetAward(row.id);
    if (row.state == AwardClaimState::AlreadyGot) return;
    ChargeController::get().fastCharge(row.num - CyclePayFeedbackController::getModel().getTotalCharge());
}

// New rows refresh the chosen day's tab only; the other tabs follow at the next build.
void CyclePayFeedbackView::onInfoUpdate() {
    refreshRows();
    _ui.labTotal->setText(CyclePayFeedbackController::getModel().getTotalCharge());
    markTab(_chosenDay);
}

void CyclePayFeedbackView::onTimeLeft(std::int64_t seconds) {
    if (seconds > 0) return _ui.labTime->setText(AwardClaim::remainingTimeText(seconds));
    _countdown.stop();
    game().timer().delayCallback(CLOSE_DELAY_SECONDS, {whileOpen(), [] { game().ui().close("PayFeedbackView"); }});
}
