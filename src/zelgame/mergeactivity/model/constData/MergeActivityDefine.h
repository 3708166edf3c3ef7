// The constants of the activities after a server merge: the day count, the claim states, the two buying lists, the two
// invest award kinds, and the tabs of the merge window.
#pragma once

#include "zelgame/common/frames/TabListEntry.h"

namespace MergeActivityDefine {

constexpr int TotalActivityDays = 7;

constexpr int CanNotGet = 0;
constexpr int CanGet = 1;
constexpr int AlreadyGot = 2;

constexpr int MergeBuyingPersonalType = 1;
constexpr int MergeBuyingServerType = 2;

constexpr int MergeInvestNormalType = 1;
constexpr int MergeInvestVipType = 2;
/// The last merge day on which an unbought invest plan is still offered.
constexpr int MergeInvestInvestDays = 3;

constexpr int MergeBuying = 1;
constexpr int MergeDoulePay = 2;
constexpr int MergeLogin = 3;
constexpr int MergeInvest = 4;
constexpr int MergeTerritory = 5;
constexpr int MergeConsumeRank = 6;
constexpr int MergePay = 7;

/// Every tab, whether or not it is listed now.
::TabList TabList();
/// The tabs listed now, in their order: a used double pay and a claimed login gift go to the end.
::TabList ShownTabList();

}  // namespace MergeActivityDefine
