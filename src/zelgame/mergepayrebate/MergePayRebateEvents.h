// What the merge pay rebate reports.
#pragma once

namespace Event {

struct MergePayRebateEnterIconRed {};
}  // namespace Event
