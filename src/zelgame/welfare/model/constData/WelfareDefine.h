// The constants of the welfare offers: the page ids of the welfare window and its pages.
#pragma once

#include "zelgame/common/frames/TabListEntry.h"

namespace WelfareDefine {

constexpr int LoopOne = 1;
constexpr int LoopTwo = 2;
constexpr int LoopThree = 3;

/// Page ids; the material exchange, offered alone, opens in a window of its own.
constexpr int Sign = 1;
constexpr int Exchange = 2;
constexpr int InvestPlan = 3;
constexpr int Hundred = 4;

/// Seconds in which a preview of awards fades in.
constexpr double PreviewFadeInTime = 0.3;

/// The welfare window's pages that can be shown now, in their order.
TabList offeredPages();

}  // namespace WelfareDefine
