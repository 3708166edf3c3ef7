/*
 * Supplies the two rebate pages with their data: the base pages do the drawing and ask these
 * overrides for rows, pay, end time and claims. Reads go to the rebate model, claims to the
 * controller, and the end time comes from the merge activities. A claim changes nothing by itself;
 * the page redraws when the event of a granted answer arrives.
 */
#include "zelgame/mergepayrebate/view/MergePayRebatePages.h"

#include <algorithm>

#include "core/utils/Lang.h"
#include "texts/mergepayrebate.h"
#include "zelgame/mergeactivity/MergeActivityController.h"
#include "zelgame/mergeactivity/model/MergeActivityModel.h"
#include "zelgame/mergepayrebate/MergePayRebateController.h"
#include "zelgame/mergepayrebate/MergePayRebateEvents.h"
#include "zelgame/mergepayrebate/model/MergePayRebateModel.h"

namespace {

MergePayRebateController& rebate() {
    return MergePayRebateController::get();
}

MergePayRebateModel& rebateModel() {
    return MergePayRebateController::getModel();
}

std::int64_t mergeEnd() {
    return MergeActivityController::getModel().getMergeActivityEndTime();
}

}  // namespace

void MergeAccRebateView::addAllGlobalEventHandler() {
    addGlobalEventHandler<Event::MergeAccRebateUpdate>(&MergeAccRebateView::onRowsChanged);
}

std::string MergeAccRebateView::bannerPicture() const {
    return "jpg/banner_payround4.jpg";
}

int MergeAccRebateView::totalDays() const {
    return rebate().getActivityTotalDay();
}

// Before the merge's first day or after its last, the page stands on the nearer end.
int MergeAccRebateView::currentDay() const {
    // Day 0, before a merge, becomes 1; with 7 days in total, day 9 becomes 7. The clamp needs a
    // total of at least 1.
    return std::clamp(rebate().getCurDay(), 1, totalDays());
}

std::int64_t MergeAccRebateView::totalPaid() const {
    return rebateModel().getTotalCharge();
}

std::vector<PayDayRow> MergeAccRebateView::rowsOfDay(int day) const {
    return rebateModel().getInfolistByDay(day);
}

bool MergeAccRebateView::hasAwardOnDay(int day) const {
    return rebate().checkHasAwardInOneDay(day);
}

void MergeAccRebateView::claim(int id) const {
    rebate().requsetGetAward(id);
}

std::int64_t MergeAccRebateView::endTime() const {
    return mergeEnd();
}

void MergeDayRebateView::addAllGlobalEventHandler() {
    // A new list brings a new pay sum as well, so both parts are redrawn; a claim leaves the sum
    // alone and redraws only the list.
    addGlobalEventHandler<Event::MergeDayRebateDataInit>([this] {
        refreshPayNum();
        refreshList();
    });
    addGlobalEventHandler<Event::MergeDayRebateAfterGetAward>(&MergeDayRebateView::refreshList);
}

void MergeDayRebateView::onActivate() {
    // The base runs first, so the merge title is written after anything it sets.
    TodayPayPage::onActivate();
    _page.wtBanner.wtPay.labPayTitle->setText(lang(text::MergeTodayPayTitle));
}

std::int64_t MergeDayRebateView::paidToday() const {
    return rebateModel().getAPRTodayMyPayNum();
}

std::vector<AccPayRebateListRow> MergeDayRebateView::rows() const {
    return rebateModel().getAccPayRebateListData();
}

bool MergeDayRebateView::needsRebuild() const {
    // The flag lives in the model, not the page, so a list that arrives or a claim that is granted
    // while the page is closed still causes a rebuild later.
    return rebateModel().isAPRNeedRefresh();
}

void MergeDayRebateView::setRebuilt() const {
    rebateModel().setAPRAlreadyRefresh();
}

void MergeDayRebateView::askRebuild() const {
    rebateModel().setAPRNeedRefresh();
}

void MergeDayRebateView::claim(int id) const {
    rebate().csCyclePayFeedbackAward(id);
}

std::optional<std::int64_t> MergeDayRebateView::endTime() const {
    // Always holds a value here, although the base allows for a page without an end.
    return mergeEnd();
}
