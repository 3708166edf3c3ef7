// Number labels that roll to a new value, or float a gain upwards.
#pragma once

#include <cstdint>

#include "platform/base/Ptr.h"

namespace zel {
class TextWidget;
}

class MovingNumbers {
public:
    /// From the number that it shows, in twenty steps over a second. A new target replaces the last.
    static void labelAddChangeTo(Ptr<zel::TextWidget> label, std::int64_t target);
    /// Shows "+value", lifts the label a little and hides it.
    static void flyAddValue(Ptr<zel::TextWidget> label, std::int64_t value);
};
