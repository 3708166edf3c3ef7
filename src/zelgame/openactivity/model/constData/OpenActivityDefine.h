// The constants of the activities of a server's first days.
#pragma once

namespace OpenActivityDefine {

constexpr int AccPayRebate = 2;

// The kinds of the first days' rankings.
namespace RankType {
constexpr int level = 1;
constexpr int xf = 2;
constexpr int skill = 3;
constexpr int wx = 8;
}  // namespace RankType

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

}  // namespace OpenActivityDefine
