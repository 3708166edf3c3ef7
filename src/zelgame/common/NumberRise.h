// The floating "+difference" beside a number label that has risen.
#pragma once

#include <cstdint>

#include "platform/base/Ptr.h"

namespace zel {
class Widget;
}

namespace NumberRise {

/// Floats "+" and the rise to the right of the label, up and away; nothing for a value that did not rise.
void show(Ptr<zel::Widget> label, std::int64_t before, std::int64_t after);

}  // namespace NumberRise
