// The events of the first-recharge gifts.
#pragma once

namespace Event {

// A gift window opens or closes; the quick-use popup keeps out of its way.
struct HIDE_GET_PROP_NOTIFI {};
struct SHOW_GET_PROP_NOTIFI {};

// The first-pay states have come; fired in this order.
struct FirstPayIcon {};
struct FirstPayButtonState {};
struct FirstPayIconRed {};
struct DailyFirstButtonState {};
struct DailyChargeIcon {};

}  // namespace Event
