/*
 * Keeps the two rebate lists: the accumulated one in the inherited PayDayLists, today's in a map
 * by row id. Changes to today's list raise the rebuild flag and then fire events, whereas the
 * accumulated list changes silently and leaves the events to its caller.
 */
#include "zelgame/mergepayrebate/model/MergePayRebateModel.h"

#include <algorithm>

#include "core/base/EventBus.h"
#include "core/utils/Lang.h"
#include "texts/common.h"
#include "zelgame/common/AwardClaim.h"
#include "zelgame/mergepayrebate/MergePayRebateEvents.h"
#include "zelgame/tip/TipController.h"

void MergePayRebateModel::initList(std::int64_t total, const std::vector<mergepayrebate::MergeAccRebateRow>& rows) {
    std::vector<PayDayRow> kept;
    for (const auto& row : rows) {
        kept.push_back({.id = row.id, .day = row.day, .num = row.pay, .state = row.state, .awards = row.awards});
    }
    // Qualified because this class's own initList hides the inherited one.
    PayDayLists::initList(total, std::move(kept));
}

void MergePayRebateModel::initAccPayFeedbackData(std::int64_t todayPay,
                                                 const std::vector<mergepayrebate::MergeDayRebateRow>& rows) {
    _accPayRebateData.todayPayNum = todayPay;
    _accPayRebateData.awardInfos.clear();
    for (const auto& row : rows) {
        // A row sent without a state counts as not claimable. If an id comes twice, the later row
        // wins.
        _accPayRebateData.awardInfos.insert_or_assign(row.id,
                                                      PayDayRow{.id = row.id,
                                                                .num = row.pay,
                                                                .state = row.state.value_or(AwardClaimState::CanNotGet),
                                                                .awards = row.awards});
    }
    // Raised before the events, since the page's handlers may ask for it at once.
    _accPayRebateData.isNeedRefreshLv = true;
    fireGlobalEvent(Event::MergeDayRebateDataInit{});
    fireGlobalEvent(Event::MergePayRebateEnterIconRed{});
}

void MergePayRebateModel::afterAccPayRebateGetAward(int id, int result) {
    constexpr int GRANTED = 1;
    const auto found = _accPayRebateData.awardInfos.find(id);
    // A refused answer or an unknown id leaves the state, the flag and the page untouched.
    if (result != GRANTED || found == _accPayRebateData.awardInfos.end()) return;
    found->second.state = AwardClaimState::AlreadyGot;
    TipController::get().showGetGiftResult(found->second.awards);
    _accPayRebateData.isNeedRefreshLv = true;
    fireGlobalEvent(Event::MergeDayRebateAfterGetAward{id});
    fireGlobalEvent(Event::MergePayRebateEnterIconRed{});
}

std::vector<AccPayRebateListRow> MergePayRebateModel::getAccPayRebateListData() const {
    const std::int64_t paid = _accPayRebateData.todayPayNum;
    std::vector<AccPayRebateListRow> rows;
    for (const auto& [id, entry] : _accPayRebateData.awardInfos) {
        // Pay only chooses the words, while the state stays the server's. With 60 paid of 100 the
        // not-reached text gets 100, 60, 100; exactly 100 paid already counts as reached.
        rows.push_back({.id = id,
                        .needPayNum = entry.num,
                        .state = entry.state,
                        .desc = lang(paid >= entry.num ? text::PayTodayReached : text::PayTodayNotReached, entry.num,
                                     paid, entry.num),
                        .awards = entry.awards});
    }
    AwardClaim::sortRows(rows, &AccPayRebateListRow::state, &AccPayRebateListRow::id);
    return rows;
}

bool MergePayRebateModel::isHaveAwardOnAPRFunc() const {
    return std::ranges::any_of(_accPayRebateData.awardInfos,
                               [](const auto& entry) { return entry.second.state == AwardClaimState::CanGet; });
}

void MergePayRebateModel::clearData() {
    PayDayLists::clearData();
    // A fresh value also sets the rebuild flag back to true, so the next page builds its list
    // anew.
    _accPayRebateData = {};
}
