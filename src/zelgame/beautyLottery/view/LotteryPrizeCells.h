// The item cells and names of the girl box's windows. A prize whose template the tables lack is logged once and left
// out of its cell, so that no item record is made of it.
#pragma once

#include <string>

#include "platform/base/Ptr.h"
#include "protocol/ProtocolType.h"

namespace zel {
class Widget;
}  // namespace zel

namespace LotteryPrizeCells {

/// False, and the holder emptied, for a template without a row.
bool show(Ptr<zel::Widget> holder, const RewardRecord& reward);
/// The same with only the template, count 1.
bool showTemplate(Ptr<zel::Widget> holder, int tid);
/// The item's name in its quality's colour outside the bag; empty for an unknown template.
std::string colouredName(int tid);

}  // namespace LotteryPrizeCells
