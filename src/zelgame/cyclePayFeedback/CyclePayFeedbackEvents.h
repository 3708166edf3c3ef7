// What the cycle pay rebate reports.
#pragma once

namespace Event {

struct UpdateCyclePayFeedInfo {};
}  // namespace Event
