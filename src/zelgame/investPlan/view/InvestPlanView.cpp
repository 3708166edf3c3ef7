/*
 * Draws the plan from the model in one of two states: an offer with a sale countdown, or the
 * bought plan with a page a day. Opening the page, a new report and a VIP level change all lead to
 * updateView, which picks the state and rebuilds its list; the list's item events then fill the
 * cells. Arrows, tabs and scrolling by hand meet in goToPage, which keeps the current page, the
 * arrows and the tabs in step. Clicks change no state here: they send a request or open another
 * window, and the next report redraws the page.
 */
#include "zelgame/investPlan/view/InvestPlanView.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/GameMode.h"
#include "core/ui/QualityLooks.h"
#include "core/ui/UI.h"
#include "core/ui/WidgetEffects.h"
#include "core/utils/Lang.h"
#include "core/utils/Time.h"
#include "platform/base/Numbers.h"
#include "schema/item_data.h"
#include "texts/common.h"
#include "zelgame/charge/ChargeController.h"
#include "zelgame/common/AwardCells.h"
#include "zelgame/common/AwardClaim.h"
#include "zelgame/common/ClaimButton.h"
#include "zelgame/common/ItemNames.h"
#include "zelgame/investPlan/InvestPlanController.h"
#include "zelgame/investPlan/InvestPlanEvents.h"
#include "zelgame/investPlan/model/InvestPlanModel.h"
#include "zelgame/investPlan/model/constData/InvestPlanDefine.h"
#include "zelgame/props/view/PropItem.h"
#include "zelgame/tip/TipController.h"
#include "zelgame/vip/VipController.h"
#include "zelgame/vip/VipDefine.h"

using namespace InvestPlanDefine;

namespace {

constexpr double PAGE_SECONDS = 0.1;
constexpr int DAYS = InvestMaxNumPage + 1;

InvestPlanModel& plan() {
    return InvestPlanController::getModel();
}

int reachedDay() {
    return plan().getInvestAwardDay().value_or(0);
}

/// Shows the first two records of an award list in the two cells; a missing one leaves its cell empty.
void showAwards(const std::vector<InvestAward>& awards, const std::array<Ptr<zel::Widget>, 2>& cells,
                const std::array<Ptr<zel::RichLabel>, 2>& names, bool isTaken) {
    std::vector<RewardRecord> rewards;
    for (const InvestAward& award : awards) rewards.push_back({.tid = award.tid, .num = award.num, .bind = award.bind});
    AwardCells::fill({{.cell = cells[0], .name = names[0]}, {.cell = cells[1], .name = names[1]}}, rewards,
                     {.isTaken = isTaken});
}

/// A taken award's button goes without its glow; one not yet reached stays grey but takes clicks.
void showClaim(Ptr<zel::Button> button, bool isTaken, bool isReached) {
    const int state = isTaken     ? AwardClaimState::AlreadyGot
                      : isReached ? AwardClaimState::CanGet
                                  : AwardClaimState::CanNotGet;
    ClaimButton::show(button, state, {.isSmall = true});
}

// Shows the two largest units that apply: 93784 seconds is 1 day, 2 hours, 3 minutes and 4 seconds
// and reads as 1 day and 2 hours; 3725 reads as 1 hour and 2 minutes. The rest is cut off, not
// rounded.
std::string saleTimeText(std::int64_t seconds) {
    const std::int64_t days = seconds / Time::DAY;
    const std::int64_t hours = seconds % Time::DAY / Time::HOUR;
    const std::int64_t minutes = seconds % Time::HOUR / Time::MINUTE;
    if (days >= 1) return lang(text::TimeLeftDaysHours, days, hours);
    if (hours >= 1) return lang(text::TimeLeftHoursMinutes, hours, minutes);
    return lang(text::TimeLeftMinutesSeconds, minutes, seconds % Time::MINUTE);
}

}  // namespace

void InvestPlanView::bindAllEvents() {
    bindEvent(_ui.wt1.state1.pgv1, zel::ItemAdd, &InvestPlanView::onOfferAdd);
    bindEvent(_ui.wt1.state2.pv1, zel::ItemAdd, &InvestPlanView::onDayPageAdd);
    // After a scroll by hand this takes over the page on which the list came to rest. It passes
    // false so that the list is not set scrolling again from the end of a scroll.
    bindEvent(_ui.wt1.state2.pv1, zel::AutoScrollEnded,
              [this] { goToPage(_ui.wt1.state2.pv1->getCurrentPage(), false); });
    bindEvent(_ui.wt1.state1.btnInvest, &InvestPlanView::buy);
    // The page stands in the welfare window, which closes with it.
    bindEvent(_ui.wt1.btnClose, [] { game().ui().close("WelfareView"); });
    bindEvent(_ui.wt1.state2.btnPrePage, [this] { goToPage(_page - 1, true); });
    bindEvent(_ui.wt1.state2.btnNextPage, [this] { goToPage(_page + 1, true); });
    for (int page = 0; page < DAYS; ++page) {
        const auto& tab = _ui.wt1.state2.wtBar.tabs.pgv3.at(static_cast<std::size_t>(page));
        // A tab shows one of two pictures, reached or not, so both are bound; days not reached can
        // be looked at too.
        bindEvent(tab.finish, [this, page] { goToPage(page, true); });
        bindEvent(tab.imgUnreach, [this, page] { goToPage(page, true); });
    }
}

void InvestPlanView::addAllGlobalEventHandler() {
    addGlobalEventHandler<Event::InvestPlanUpate, Event::VipLvUp>(&InvestPlanView::updateView);
}

void InvestPlanView::active(int /*page*/) {
    // No page is chosen yet, so showBought picks one afresh each time the page is opened instead
    // of keeping the one last seen.
    _page = -1;
    updateView();
}

void InvestPlanView::deactive() {
    _saleCountdown.stop();
}

void InvestPlanView::updateView() {
    const auto status = plan().getInvestStatus();
    // Before the first report neither state is known to be right; the report's event calls this
    // again.
    if (!status) return;
    const bool isBought = *status == HasInvest;
    _ui.wt1.state1->setVisible(!isBought);
    _ui.wt1.state2->setVisible(isBought);
    if (!isBought) return showOffer();
    // The offer may have been showing until now, and its countdown must not go on behind the
    // bought plan.
    _saleCountdown.stop();
    showBought();
}

void InvestPlanView::showOffer() {
    _ui.wt1.state1.pgv1->reset(DAYS);
    // An end time not yet reported counts as 0. The last callback hides the time when the sale
    // runs out.
    _saleCountdown.start(
        plan().getInvestPlanEndTime().value_or(0), [this](std::int64_t secondsLeft) { showSaleTime(secondsLeft); },
        [this] { showSaleTime(0); });
}

void InvestPlanView::showSaleTime(std::int64_t left) {
    _ui.wt1.state1.img6->setVisible(left > 0);
    if (left > 0) _ui.wt1.state1.img6.lab1->setText(saleTimeText(left));
}

void InvestPlanView::onOfferAdd(const zel::ItemEvent& event) {
    const int day = event.index + 1;
    const layout::InvestPlan::Wt1::State1::WtDay cell{event.item};
    cell.lab2->setText(lang(text::DayN, day));
    // A day without a config row gets an empty list, which leaves both cells empty.
    const auto row = plan().getDayAward(day);
    showAwards(row ? row->award : std::vector<InvestAward>{}, {cell.tool1, cell.tool2}, {cell.labName1, cell.labName2},
               false);
}

void InvestPlanView::showBought() {
    refreshVipTip();
    // Keeps the player's page across a report unless its day is complete. With three days reached,
    // finishing day 1 on page 0 moves on to page 1 if day 2 is untaken. A VIP who has taken one of
    // two awards stays, and so does anyone looking at a day not yet reached.
    const int page = _page < 0 || plan().checkIsGetAward(_page + 1) == true ? pageToShow() : _page;
    // The bar measures the steps between days: day 1 is 0 of 6, day 4 is 3 and day 7 is full. Day
    // 0 is held at 0.
    _ui.wt1.state2.wtBar.img15->setValue(std::max(0, reachedDay() - 1), InvestMaxNumPage);
    _ui.wt1.state2.pv1->reset(DAYS);
    // Comes after the reset, as the list needs its pages again before it can jump to one.
    goToPage(page, false);
}

// The level needed is the plan's own, not the number of its last page.
void InvestPlanView::refreshVipTip() {
    const auto& tip = _ui.wt1.state2.imgVipDec.lab6;
    if (plan().isVip6()) return tip->setText(lang(text::InvestVipReached, VipController::get().getVipLv()));
    tip->setText(lang(text::InvestVipNeeded, plan().getInvestPlanNeedVipLevel().value_or(0)));
}

// With day 3 reached, day 1 complete and day 2 not, the answer is 1, the page of day 2. With all
// three complete it is 2, and with no day reached it is 0.
int InvestPlanView::pageToShow() const {
    for (int day = 1; day <= reachedDay(); ++day) {
        if (plan().checkIsGetAward(day) == false) return day - 1;
    }
    return std::max(0, reachedDay() - 1);
}

void InvestPlanView::goToPage(int page, bool isScrolled) {
    // Lets the arrows ask for the page before or after without checking the ends themselves.
    if (page < 0 || page > InvestMaxNumPage) return;
    // Set before refreshTabs, which reads it to mark the current tab.
    _page = page;
    const auto& pages = _ui.wt1.state2.pv1;
    if (isScrolled) {
        pages->scrollToChildByIndex(page, PAGE_SECONDS);
    } else {
        pages->jumpToChildByIndex(page);
    }
    _ui.wt1.state2.btnPrePage->setVisible(page > 0);
    _ui.wt1.state2.btnNextPage->setVisible(page < InvestMaxNumPage);
    refreshTabs();
}

void InvestPlanView::refreshTabs() {
    for (int page = 0; page < DAYS; ++page) {
        const auto& tab = _ui.wt1.state2.wtBar.tabs.pgv3.at(static_cast<std::size_t>(page));
        const int day = page + 1;
        const bool isReached = day <= reachedDay();
        const bool isCurrent = page == _page;
        tab.finish->setVisible(isReached);
        // The current tab drops its unreached picture and shows the choice mark instead.
        tab.imgUnreach->setVisible(!isReached && !isCurrent);
        tab.choice->setVisible(isCurrent);
        // A day not reached gives an empty answer, which is not equal to false, so it gets no dot.
        tab.redPot->setVisible(plan().checkIsGetAward(day) == false);
    }
}

void InvestPlanView::onDayPageAdd(const zel::ItemEvent& event) {
    const int day = event.index + 1;
    const layout::InvestPlan::Wt1::State2::WtPage page{event.item};
    page->setIntParam("tag", day);
    fillNormalRow(page.wt1, day);
    fillVipRow(page.wt2, day);
}

void InvestPlanView::fillNormalRow(const layout::InvestPlanRow& row, int day) {
    const auto award = plan().getDayAward(day);
    // Reads the normal mask alone. checkIsGetAward would not do here, since for a VIP it stays
    // false until the VIP award is taken as well.
    const bool isTaken = InvestPlanModel::isCanAwardByIndex(day, plan().getAwarded());
    const bool isReached = day <= reachedDay();
    row.lbDay->setText(lang(text::InvestDayAward, day));
    showAwards(award ? award->award : std::vector<InvestAward>{}, {row.imgAward1, row.imgAward2},
               {row.awardName1, row.awardName2}, isTaken);
    row.btnBeVip->setVisible(false);
    const bool isDone = isReached && isTaken;
    row.btnGetAward->setVisible(!isDone);
    row.wtGot->setVisible(isDone);
    row.wtGot.lbGetting->setText(lang(text::Claimed));
    row.btnGetAward->setText(lang(text::Claim));
    showClaim(row.btnGetAward, isTaken, isReached);
    // Bound while the page is being filled, as the row belongs to that page; the day is copied
    // into the callback.
    bindEvent(row.btnGetAward, [this, day] { claim(day, IsNormalAward); });
}

void InvestPlanView::fillVipRow(const layout::InvestPlanRow& row, int day) {
    const auto award = plan().getDayAward(day);
    const bool isTaken = InvestPlanModel::isCanAwardByIndex(day, plan().getVipAwarded());
    const bool isReached = day <= reachedDay();
    const bool isVip = plan().isVip6();
    row.lbDay->setText(lang(text::InvestDayAward, day));
    showAwards(award ? award->vip_award : std::vector<InvestAward>{}, {row.imgAward1, row.imgAward2},
               {row.awardName1, row.awardName2}, isTaken);
    row.wtGot->setVisible(isTaken);
    row.wtGot.lbGetting->setText(lang(text::Claimed));
    // Just one of the three shows: the mark once taken, else the claim button for a VIP, else the
    // button to become one.
    row.btnGetAward->setVisible(!isTaken && isVip);
    row.btnBeVip->setVisible(!isTaken && !isVip);
    row.btnGetAward->setText(lang(text::Claim));
    showClaim(row.btnGetAward, isTaken, isReached);
    bindEvent(row.btnGetAward, [this, day] { claim(day, IsVipAward); });
    // Goes through claim as well, where a player below the level is sent to the charge page.
    bindEvent(row.btnBeVip, [this, day] { claim(day, IsVipAward); });
}

void InvestPlanView::claim(int day, int kind) {
    // Tested before the day, so a player without the level reaches the charge page even from a day
    // not yet reached.
    if (kind == IsVipAward && !plan().isVip6()) return ChargeController::get().openEnter();
    // The grey button of such a day still takes clicks, and this is its answer.
    if (day > reachedDay()) return TipController::get().showMsgOnNode(lang(text::AwardConditionNotMet));
    InvestPlanController::get().reqInvestAward(day, kind);
}

// Nothing is sent from here directly: the purchase goes out when the prompt is confirmed. If gold
// is short, or the price has no config row, the prompt offers recharging instead.
void InvestPlanView::buy() {
    auto& tips = TipController::get();
    if (plan().checkInvestCondition()) {
        const auto price = plan().getInvestNeedGold().value_or(0);
        tips.showConfirm(lang(text::PromptTitle), lang(text::InvestAsk, price),
                         {whileOpen(), [] { InvestPlanController::get().reqInvest(); }});
        return;
    }
    tips.showConfirm(lang(text::PromptTitle), lang(text::RechargeAsk),
                     {whileOpen(), [] { ChargeController::get().openEnter(); }});
}
