// The constants of the activities of a server's first days.
#pragma once

#include <array>

#include "zelgame/common/frames/TabListEntry.h"

namespace OpenActivityDefine {

// The pages: the tab ids of the frame, and the two pages that no tab lists.
constexpr int FirstPayGroup = 1;
constexpr int AccPayRebate = 2;
constexpr int LevyInMess = 3;
constexpr int SevenDays = 4;
constexpr int SevenDaysPay = 5;
/// The last open day of the activities.
constexpr int TotalActivityDays = 7;

// The claim states of the pages' rows (the shared AwardClaimState), and two values no rule reads.
constexpr int CanNotGet = 0;
constexpr int CanGet = 1;
constexpr int AlreadyGot = 2;
constexpr int NoGet = 0;
constexpr int Got = 1;

constexpr int FirstPayGroupMaxTabNum = 6;
/// Neighbouring group-buy tabs overlap by this much.
constexpr float FPGTabGap = -8;
constexpr int FPGItemAwardMaxNum = 5;
constexpr int APRItemAwardMaxNum = 5;
constexpr int LIMItemAwardMaxNum = 5;
constexpr int SDTItemAwardMaxNum = 5;
constexpr int XFFBItemAwardMaxNum = 5;

// A levy stage: the first award, then a second one after a pay today.
constexpr int CanNotGet_LIM = 0;
constexpr int CanGet_LIM = 1;
constexpr int CanReGet_LIM = 2;
constexpr int AlreadyGot_LIM = 3;

/// The tabs of the first-seven-days frame and of the skill feedback frame.
::TabList TabList();
::TabList XFFBTabList();

/// The skill feedback frame's one tab, and its days.
constexpr int XFFeedback = 1;
constexpr int XFFBOpenDay = 5;
constexpr int XFFBEndDay = 7;

// The kinds of the first days' rankings; type 4 has no name.
namespace RankType {
constexpr int level = 1;
constexpr int xf = 2;
constexpr int skill = 3;
constexpr int cg = 5;
constexpr int fight = 6;
constexpr int star = 7;
constexpr int wx = 8;
constexpr int newFight = 9;
}  // namespace RankType

// The states of a rank activity's award row; 3, not 1, is claimable.
namespace RankActivityRankAwardState {
constexpr int ISCollecting = 0;
constexpr int HasGet = 1;
constexpr int NotDone = 2;
constexpr int CanGet = 3;
constexpr int DelayGet = 4;
}  // namespace RankActivityRankAwardState

// The `special` column of `rank_activity_cfg`.
namespace RankActivitySpecailTag {
constexpr int HaveRankList = 0;
constexpr int NotHaveRankList = 1;
}  // namespace RankActivitySpecailTag

/// The texts of the rank activities by rank type 1 to 9: the page's help, the rank list's help, and the name of the
/// measure over the rank list's value column.
constexpr std::array<int, 9> RANK_ACTIVITY_TIPS_LANG{20629, 20630, 20631, 20632, 20633, 20634, 20659, 20662, 20665};
constexpr std::array<int, 9> RANK_ACTIVITY_RANK_LIST_LANG{20635, 20636, 20637, 20638, 20639,
                                                          20640, 20660, 20663, 20640};
constexpr std::array<int, 9> RANK_ACTIVITY_TITLE_NAME_LANG{20643, 20644, 20645, 20646, 20647,
                                                           20648, 20661, 20664, 20648};
/// The open days of the promotion rank activities: one longer than the other activities of the first days.
constexpr int RankActivityLastDay = 8;

// The items that a ranking's get-way link points the player to.
namespace RankActivitySpecialProp {
constexpr int PrimaryExp = 2050001;
constexpr int MiddleExp = 2060001;
constexpr int SeniorExp = 2070001;
constexpr int LingYu1 = 10036;
constexpr int LingYu2 = 1150001;
constexpr int BaseHeartPackage1 = 19050001;
constexpr int BaseHeartPackage2 = 19070006;
constexpr int RareHeartPackage1 = 19050002;
constexpr int RareHeartPackage2 = 19070007;
constexpr int SpecialHeartPackage1 = 19050003;
constexpr int SpecialHeartPackage2 = 19070008;
constexpr int PetSkillExp1 = 10033;
constexpr int PetSkillExp2 = 1140001;
// An item type of `item_data`: pet skill books.
constexpr int PetSkillType = 28;
}  // namespace RankActivitySpecialProp

/// Whether an award item raises what a ranking of that kind measures: experience for the level ranking, skill
/// materials and books for the xinfa ranking, skill experience for the skill ranking; no other kind has any.
bool isRankActivitySpecialProp(int rankType, int tid);

}  // namespace OpenActivityDefine
