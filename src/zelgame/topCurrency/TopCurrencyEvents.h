// The events of the currency bar.
#pragma once

#include "platform/base/Ptr.h"

class BaseView;

namespace Event {

struct UpdateTopCurrencyExtraType {};
/// The tutorial dims this window, and the bar is to be dimmed with it.
struct GuideBeginChangeTopCurrencyOrder {
    Ptr<BaseView> view;
};
struct GuideEndChangeTopCurrencyOrder {};

}  // namespace Event
