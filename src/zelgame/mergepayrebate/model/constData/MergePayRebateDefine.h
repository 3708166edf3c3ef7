// The constants of the merge pay rebate: its two tabs and the claim states of its rows.
#pragma once

#include "zelgame/common/AwardClaim.h"
#include "zelgame/common/frames/TabListEntry.h"

namespace MergePayRebateDefine {

constexpr int AccRebate = 1;
constexpr int DayRebate = 2;

constexpr int CanNotGet = AwardClaimState::CanNotGet;
constexpr int CanGet = AwardClaimState::CanGet;
constexpr int AlreadyGot = AwardClaimState::AlreadyGot;

/// The accumulated rebate, then today's; both always open.
TabList TabList();

}  // namespace MergePayRebateDefine
