// The events of the first-recharge gifts.
#pragma once

namespace Event {

// A gift window opens or closes; the quick-use popup keeps out of its way.
struct HIDE_GET_PROP_NOTIFI {};
struct SHOW_GET_PROP_NOTIFI {};

}  // namespace Event
