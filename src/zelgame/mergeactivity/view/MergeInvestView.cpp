/*
 * Shows the merge invest offer until the plan is bought and the day-by-day plan afterwards;
 * active() picks the side from the model's record, and a successful purchase runs it again. On the
 * plan side _selectedDay is the shared state that the day marks, the pager and the turning buttons
 * follow, changed by selectDay() for presses and by onPageSettled() for pages turned by hand.
 * Pages are filled when the pager adds them, and later events refill only those it currently
 * holds. Purchases and claims are only requested here; the display changes when the resulting
 * events arrive.
 */
#include "zelgame/mergeactivity/view/MergeInvestView.h"

#include <algorithm>

#include "core/GameMode.h"
#include "core/ui/UI.h"
#include "core/ui/WidgetEffects.h"
#include "core/utils/Lang.h"
#include "core/utils/Time.h"
#include "platform/base/Numbers.h"
#include "texts/common.h"
#include "texts/mergeactivity.h"
#include "zelgame/charge/ChargeController.h"
#include "zelgame/common/AwardCells.h"
#include "zelgame/common/ItemNames.h"
#include "zelgame/global/GameData.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/mergeactivity/MergeActivityController.h"
#include "zelgame/mergeactivity/MergeActivityEvents.h"
#include "zelgame/mergeactivity/model/MergeActivityModel.h"
#include "zelgame/mergeactivity/model/constData/MergeActivityDefine.h"
#include "zelgame/props/view/PropItem.h"
#include "zelgame/tip/TipController.h"

namespace {

using DayPage = layout::ServerInvestPlan::WtPlan::WtDayPage;
using OfferDay = layout::ServerInvestPlan::WtOffer::WtOfferDay;
using MergeActivityDefine::AlreadyGot;
using MergeActivityDefine::CanGet;
using MergeActivityDefine::CanNotGet;
// Sizes the pager and the progress bar and bounds every day check, so the layout needs a mark for
// each day from 1 up to this number.
constexpr int INVEST_DAYS = MergeActivityDefine::TotalActivityDays;
constexpr int INVEST_EFFECT = 70028;
constexpr int CHOSEN_MARK = 0;
constexpr int DONE_MARK = 1;
constexpr int LATER_MARK = 2;

MergeActivityModel& investModel() {
    return MergeActivityController::getModel();
}

// Keeps a day without an entry apart from every state number: an empty optional compares unequal
// to CanNotGet, CanGet and AlreadyGot alike.
std::optional<int> stateOf(const std::map<int, int>& states, int day) {
    const auto found = findIn(states, day);
    return found ? std::optional<int>(*found) : std::nullopt;
}

/// A slot of two holds a cell and the item's name, and hides without a reward.
template <class Slots>
std::vector<AwardPlace> placesOf(const Slots& slots) {
    std::vector<AwardPlace> places;
    for (const auto& slot : slots) places.push_back({.cell = slot.wtCell, .name = slot.rlName, .box = slot});
    return places;
}

// Writes the two largest useful units: 1 day 2 hours 3 minutes gives days and hours, 2 hours 3
// minutes gives hours and minutes, and under an hour it is minutes and seconds. A negative
// remainder is raised to 0 first, so an offer past its end reads as zero rather than as a negative
// time.
std::string offerTimeText(std::int64_t left) {
    const auto span = Time::getDHMSByTime(static_cast<double>(std::max<std::int64_t>(left, 0)));
    if (span.days > 0) return lang(text::MergeInvestLeftDays, span.days, span.hours);
    if (span.hours > 0) return lang(text::MergeInvestLeftHours, span.hours, span.minutes);
    return lang(text::MergeInvestLeftMinutes, span.minutes, static_cast<int>(span.seconds));
}

}  // namespace

void MergeInvestView::bindAllEvents() {
    bindEvent(_ui.wtOffer.btnInvest, &MergeInvestView::invest);
    bindEvent(_ui.btnClose, [] { game().ui().close("MergeActivityView"); });
    bindEvent(_ui.wtPlan.pvDays, zel::ItemAdd, &MergeInvestView::onDayPageAdd);
    bindEvent(_ui.wtPlan.pvDays, zel::AutoScrollEnded, &MergeInvestView::onPageSettled);
    // The neighbouring day is passed on unchecked, as selectDay() ignores 0 and anything past the
    // last day.
    bindEvent(_ui.wtPlan.btnPrev, [this] { selectDay(_selectedDay - 1); });
    bindEvent(_ui.wtPlan.btnNext, [this] { selectDay(_selectedDay + 1); });
    for (int day = 1; day <= INVEST_DAYS; ++day) {
        bindEvent(nth(_ui.wtPlan.wtDayBar.wtMark, day), [this, day] { selectDay(day); });
    }
}

void MergeInvestView::addAllGlobalEventHandler() {
    // Called without a day, so after the purchase the plan opens on the day the model picks.
    addGlobalEventHandler<Event::MergeInvestAfterBuySuccess>([this] { active(); });
    addGlobalEventHandler(&MergeInvestView::onGotAward);
    addGlobalEventHandler(&MergeInvestView::onEnterSecondDay);
    addGlobalEventHandler<Event::MergeInvestRefreshAwardState>(&MergeInvestView::onRefreshStates);
}

// `day` matters only once the plan is bought; the offer ignores it.
void MergeInvestView::active(int /*tab*/, std::optional<int> day) {
    const bool isBought = investModel().getMergeInvestData().isBuy;
    _ui.wtOffer->setVisible(!isBought);
    _ui.wtPlan->setVisible(isBought);
    isBought ? showPlan(day) : showOffer();
}

void MergeInvestView::showOffer() {
    _ui.wtOffer.imgTitle->setPictureName("png/img_serverMergerBanner04.png");
    // Runs until showPlan() or deactive() stops it.
    _offerTime.start(investModel().getMergeInvestOfferEnd(),
                     [this](std::int64_t left) { _ui.wtOffer.rlTime->setText(offerTimeText(left)); });
    fillOfferRows();
}

void MergeInvestView::fillOfferRows() {
    const auto& awards = investModel().getMergeInvestData().awards;
    _ui.wtOffer.lvOffer->setItemCount(countOf(awards));
    int at = 0;
    for (const auto& [day, award] : awards) {
        // Rows are taken by a running index and not by the day number, so gaps do no harm: days 1
        // and 3 would fill items 0 and 1.
        const OfferDay row{_ui.wtOffer.lvOffer->getItem(at++)};
        row.labDay->setText(lang(text::DayN, day));
        AwardCells::fill(placesOf(row.wtAward), award.normal_award, {.hidesEmpty = true});
    }
}

// Gold equal to the price is enough: with a price of 500, 499 leads to the recharge question and
// 500 to the purchase question. Nothing on the page changes here, since the switch to the plan
// waits for the success event.
void MergeInvestView::invest() {
    const std::int64_t price = investModel().getMergeInvestData().needGold;
    if (MainPlayData::get().getGold() < price) {
        TipController::get().showConfirm(lang(text::PromptTitle), lang(text::RechargeAsk),
                                         {whileOpen(), [] { ChargeController::get().openEnter(); }});
        return;
    }
    TipController::get().showConfirm(lang(text::PromptTitle), lang(text::InvestAsk, price),
                                     {whileOpen(), [] { MergeActivityController::get().csMergeInvestBuy(); }});
}

void MergeInvestView::showPlan(std::optional<int> day) {
    _offerTime.stop();
    _ui.wtPlan.imgTitle->setPictureName("png/img_serverMergerBanner041.png");
    const auto& record = investModel().getMergeInvestData();
    const auto first = findIn(record.awards, 1);
    const int vip = MainPlayData::get().getVip();
    // Day 1's VIP level stands for the whole plan in this line; without an award for day 1 the
    // player counts as having reached it.
    const bool isShort = first && vip < first->vip_lv;
    _ui.wtPlan.rlVip->setText(isShort ? lang(text::InvestVipNeeded, first->vip_lv) : lang(text::InvestVipReached, vip));
    // Zero matches no day, so the selectDay() below cannot return early. Otherwise reopening on
    // the day chosen before would leave the freshly reset pager without its jump and the marks
    // without a refresh.
    _selectedDay = 0;
    _ui.wtPlan.pvDays->reset(INVEST_DAYS);
    selectDay(day.value_or(investModel().getSelectedDaySmart()));
}

void MergeInvestView::onDayPageAdd(const zel::ItemEvent& event) {
    fillDayPage(DayPage{event.item}, event.index + 1);
}

// Runs again on a page already filled, after a claim for example, so each button, mark and effect
// is put back to a known state before the day's own state is applied.
void MergeInvestView::fillDayPage(const DayPage& page, int day) {
    const auto& record = investModel().getMergeInvestData();
    const auto award = findIn(record.awards, day);
    const auto normal = stateOf(record.gotStates, day);
    const auto vip = stateOf(record.vipGotStates, day);

    page.wtNormal.labTitle->setText(lang(text::InvestDayAward, day));
    AwardCells::fill(placesOf(page.wtNormal.wtAward), award ? award->normal_award : std::vector<RewardRecord>{},
                     {.hidesEmpty = true, .isTaken = normal == AlreadyGot});
    const auto get = page.wtNormal.btnGet;
    get->setGrayEnabled(false);
    // Taken off before it may be added again, so a refill neither doubles the effect nor leaves it
    // on an award already claimed.
    WidgetEffects::removeEffect(get, INVEST_EFFECT);
    // A day without a state entry is not open either and gets the same mark as a claimed one,
    // though its cells are not shown as taken.
    const bool isNormalOpen = normal == CanNotGet || normal == CanGet;
    get->setVisible(isNormalOpen);
    page.wtNormal.imgGot->setVisible(!isNormalOpen);
    if (normal == CanNotGet) get->setGrayEnabled(true);
    if (normal == CanGet) WidgetEffects::addEffect(get, INVEST_EFFECT);
    // The state is read again at the press instead of being kept from the drawing, so the button
    // follows the current record. Only CanNotGet is answered on the spot; any other state sends
    // the request.
    bindEvent(get, [day] {
        const auto state = stateOf(investModel().getMergeInvestData().gotStates, day);
        if (state == CanNotGet) return TipController::get().showMsgOnNode(lang(text::AwardConditionNotMet));
        MergeActivityController::get().csMergeInvestAward(day, MergeActivityDefine::MergeInvestNormalType);
    });

    AwardCells::fill(placesOf(page.wtVip.wtAward), award ? award->vip_award : std::vector<RewardRecord>{},
                     {.hidesEmpty = true, .isTaken = vip == AlreadyGot});
    const auto vipGet = page.wtVip.btnGet;
    page.wtVip.btnVip->setVisible(false);
    page.wtVip.imgGot->setVisible(false);
    vipGet->setVisible(false);
    vipGet->setGrayEnabled(false);
    WidgetEffects::removeEffect(vipGet, INVEST_EFFECT);
    // Without an award the needed level is 0, which any VIP level from 0 up reaches.
    const int neededVip = award ? award->vip_lv : 0;
    // A closed VIP award has two faces. With level 5 needed, a player at 3 sees the VIP button
    // that opens the charge page, while one at 5 sees the claim button greyed, because only the
    // day's condition is still missing.
    if (vip == CanNotGet) {
        const bool isVipReached = neededVip <= MainPlayData::get().getVip();
        vipGet->setVisible(isVipReached);
        vipGet->setGrayEnabled(true);
        page.wtVip.btnVip->setVisible(!isVipReached);
    } else if (vip == CanGet) {
        vipGet->setVisible(true);
        WidgetEffects::addEffect(vipGet, INVEST_EFFECT);
    } else {
        page.wtVip.imgGot->setVisible(true);
    }
    bindEvent(vipGet, [day] {
        const auto state = stateOf(investModel().getMergeInvestData().vipGotStates, day);
        if (state == CanNotGet) return TipController::get().showMsgOnNode(lang(text::AwardConditionNotMet));
        MergeActivityController::get().csMergeInvestAward(day, MergeActivityDefine::MergeInvestVipType);
    });
    bindEvent(page.wtVip.btnVip, [] { ChargeController::get().openEnter(); });
}

void MergeInvestView::refreshDayBar() {
    const int mergeDay = GameData::get().getMergeDays();
    // The bar measures the gaps between marks, one fewer than the days: merge day 1 gives 0 and
    // merge day 3 gives 2. The lower bound covers a merge day of 0.
    _ui.wtPlan.wtDayBar.pbDays->setValue(std::max(mergeDay - 1, 0), INVEST_DAYS - 1);
    for (int day = 1; day <= INVEST_DAYS; ++day) {
        const auto& mark = nth(_ui.wtPlan.wtDayBar.wtMark, day);
        // The chosen day wins over done and later. On merge day 3 with day 2 chosen, days 1 and 3
        // look done, day 2 chosen and day 4 later.
        mark.spMark->setState(day == _selectedDay ? CHOSEN_MARK : day <= mergeDay ? DONE_MARK : LATER_MARK);
        mark.labNum->setText(std::to_string(day));
        mark.redPot->setVisible(investModel().isHaveAwardOnMergeInvest(day));
    }
}

// Does nothing when the pager holds no page for the day; such a page reads the current record when
// it is added. Pages are keyed from 0, days from 1.
void MergeInvestView::refreshDayPage(int day) {
    const auto pages = _ui.wtPlan.pvDays->getVisitItems();
    if (const auto page = findIn(pages, day - 1)) fillDayPage(DayPage{*page}, day);
}

void MergeInvestView::refreshTurners() {
    _ui.wtPlan.btnPrev->setVisible(_selectedDay > 1);
    _ui.wtPlan.btnNext->setVisible(_selectedDay < INVEST_DAYS);
}

void MergeInvestView::selectDay(int day) {
    if (day == _selectedDay || day < 1 || day > INVEST_DAYS) return;
    // Set before the jump, so that when the pager settles on this page onPageSettled() finds the
    // day already chosen and stops.
    _selectedDay = day;
    refreshDayBar();
    _ui.wtPlan.pvDays->jumpToChildByIndex(day - 1);
    refreshTurners();
}

// Pages turned by hand choose their day without another jump.
void MergeInvestView::onPageSettled() {
    const int day = _ui.wtPlan.pvDays->getBeginIndex() + 1;
    if (day == _selectedDay || day < 1 || day > INVEST_DAYS) return;
    _selectedDay = day;
    refreshDayBar();
    refreshTurners();
}

void MergeInvestView::onGotAward(const Event::MergeInvestAfterGotAward& event) {
    refreshDayBar();
    refreshDayPage(event.day);
    // Moves on only when the claimed day is the one on show and has nothing left. If its normal
    // award is claimed while the VIP one is still claimable, the page stays.
    if (event.day == _selectedDay && !investModel().isHaveAwardOnMergeInvest(event.day)) {
        selectDay(investModel().getSelectedDaySmart());
    }
}

void MergeInvestView::onEnterSecondDay(const Event::MergeInvestEnterSecondDay& event) {
    refreshDayBar();
    if (event.day == _selectedDay) refreshDayPage(event.day);
}

void MergeInvestView::onRefreshStates() {
    // While the offer is on show there are no marks or pages to bring up to date.
    if (!investModel().getMergeInvestData().isBuy) return;
    refreshDayBar();
    refreshDayPage(_selectedDay);
}
