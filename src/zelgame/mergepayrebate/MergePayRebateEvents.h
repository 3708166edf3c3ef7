// What the merge pay rebate reports.
#pragma once

namespace Event {

/// A new accumulated list, or a granted claim on it.
struct MergeAccRebateUpdate {};
/// A new list of today's rows.
struct MergeDayRebateDataInit {};
struct MergeDayRebateAfterGetAward {
    int id = 0;
};
/// After every one of the above: the HUD asks the button's red dot again.
struct MergePayRebateEnterIconRed {};

}  // namespace Event
