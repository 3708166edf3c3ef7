// The constants of the recharge feedback frame: its tabs.
#pragma once

#include "zelgame/common/frames/TabListEntry.h"

namespace PayFeedbackDefine {

constexpr int AccPayRebate = 1;
constexpr int NDaysPay = 2;
constexpr int PayRank = 3;

/// The frame's tabs in their order: the cycle's pay by day, today's pay, the days paid.
TabList TabList();

}  // namespace PayFeedbackDefine
