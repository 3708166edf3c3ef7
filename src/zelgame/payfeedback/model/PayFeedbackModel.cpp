/*
 * Holds today's payment and the rebate entries by id, and turns them into sorted rows for the
 * page. Server data and successful claims change the state, raise the refresh flag and then fire
 * events, one for the page and one for the icon's red dot.
 */
#include "zelgame/payfeedback/model/PayFeedbackModel.h"

#include <algorithm>

#include "core/base/EventBus.h"
#include "core/utils/Lang.h"
#include "texts/common.h"
#include "zelgame/common/AwardClaim.h"
#include "zelgame/payfeedback/PayFeedbackEvents.h"

void PayFeedbackModel::initAccPayFeedbackData(std::int64_t todayPayNum, const std::vector<AccPayRebateRow>& rows) {
    _todayPayNum = todayPayNum;
    for (const AccPayRebateRow& row : rows) _awardInfos.insert_or_assign(row.id, row);
    // Raised before the events, because a listener may ask for the flag while it handles them.
    _isNeedRefreshLv = true;
    fireGlobalEvent(Event::AccpayFeedbackDataInit{});
    fireGlobalEvent(Event::PayFeedbackEnterIconRed{});
}

void PayFeedbackModel::afterAccPayRebateGetAward(int id, int result) {
    const auto found = _awardInfos.find(id);
    // A failed claim or an unknown id changes nothing and fires no event.
    if (result != 0 || found == _awardInfos.end()) return;
    found->second.state = AwardClaimState::AlreadyGot;
    _isNeedRefreshLv = true;
    fireGlobalEvent(Event::AccPayFeedbackAfterGetAward{id});
    fireGlobalEvent(Event::PayFeedbackEnterIconRed{});
}

std::vector<AccPayRebateListRow> PayFeedbackModel::getAccPayRebateListData() const {
    std::vector<AccPayRebateListRow> rows;
    // Ids are expected to run on from 1: with 1, 2 and 4 stored, the loop ends at 3 and returns
    // two rows.
    for (int id = 1;; ++id) {
        const auto found = _awardInfos.find(id);
        if (found == _awardInfos.end()) break;
        const AccPayRebateRow& entry = found->second;
        // Selects only the text; the claim state is the server's. An entry of 100 with 60 paid
        // takes the not-reached text with 100, 60, 100.
        const bool isReached = _todayPayNum >= entry.num;
        rows.push_back({.id = id,
                        .needPayNum = entry.num,
                        .state = getAPRAwardState(id),
                        .desc = lang(isReached ? text::PayTodayReached : text::PayTodayNotReached, entry.num,
                                     _todayPayNum, entry.num),
                        .awards = entry.awards});
    }
    AwardClaim::sortRows(rows, &AccPayRebateListRow::state, &AccPayRebateListRow::id);
    return rows;
}

int PayFeedbackModel::getAPRAwardState(int id) const {
    const auto found = _awardInfos.find(id);
    return found == _awardInfos.end() ? AwardClaimState::CanNotGet : found->second.state;
}

bool PayFeedbackModel::isHaveAwardOnAPRFunc() const {
    return std::ranges::any_of(_awardInfos,
                               [](const auto& entry) { return entry.second.state == AwardClaimState::CanGet; });
}

void PayFeedbackModel::clearData() {
    _todayPayNum = 0;
    _awardInfos.clear();
    // The next rebuild must not reuse rows of the previous login. No event is fired here.
    _isNeedRefreshLv = true;
}
