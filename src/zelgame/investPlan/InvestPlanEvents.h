// What the investment plan reports.
#pragma once

namespace Event {

/// The server reported the plan.
struct InvestPlanUpate {};
}  // namespace Event
