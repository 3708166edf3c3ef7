// How a safety password is typed.
#pragma once

#include "platform/base/Ptr.h"

namespace zel {
class TextWidget;
}

namespace SafetyPassword {

constexpr int SHORTEST = 6;
constexpr int LONGEST = 8;

void openPad(Ptr<zel::TextWidget> box);

}  // namespace SafetyPassword
