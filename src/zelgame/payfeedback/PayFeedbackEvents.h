// What the recharge feedback reports.
#pragma once

namespace Event {

/// The HUD's recharge feedback button asks for its red dot again.
struct PayFeedbackEnterIconRed {};
/// Today's pay and the rebate's entries arrived.
struct AccpayFeedbackDataInit {};
struct AccPayFeedbackAfterGetAward {
    int id = 0;
};
}  // namespace Event
