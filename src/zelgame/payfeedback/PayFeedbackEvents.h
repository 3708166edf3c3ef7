// What the pay rebates reports.
#pragma once

namespace Event {

struct PayFeedbackEnterIconRed {};
}  // namespace Event
