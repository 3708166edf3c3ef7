// What the savvy page and its step views show alike: the step's picture state, the held-over-needed count of a
// material and the rise beside a value.
#pragma once

#include <cstdint>
#include <string>

#include "platform/base/Ptr.h"

struct BagRefreshInfo;

namespace zel {
class Label;
}

namespace SavvyLooks {

/// The picture state of a step, 0 to 6.
int stepState(int step);
/// Held over needed, red while short and green once enough is held.
std::string countText(int itemTid, std::int64_t needed);
std::string countMarkup(std::int64_t held, std::int64_t needed);
/// "+" and the rise.
std::string riseText(std::int64_t rise);
void showMaterialName(Ptr<zel::Label> label, int itemTid);
/// Whether an item of that template changed or left the bag.
bool touches(const BagRefreshInfo& change, int itemTid);

}  // namespace SavvyLooks
