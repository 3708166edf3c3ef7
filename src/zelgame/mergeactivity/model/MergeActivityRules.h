// The numbered rules of the merge activities, apart from any state: prices and tags, pay row states, consume target
// states and the invest day rule.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "protocol/MergeActivityProtocol.h"

namespace MergeActivityRules {

/// What a buying row costs the player: the VIP price on a server row from its VIP level on, else the present price.
std::int64_t buyingPrice(const MergeBuyingItemInfo& row, bool isServerRow, int vipLevel);
/// The discount picture for a price against its original, as "img_discount03"; empty outside 1 to 9 tenths.
std::string discountTag(std::int64_t price, std::int64_t originalPrice);

/// A pay row's look, from 1 to 6.
namespace PayRowState {
constexpr int Claimable = 1;
constexpr int ClaimAgain = 2;
constexpr int NotEarned = 3;
constexpr int Waiting = 4;
constexpr int AllClaimed = 5;
constexpr int DayOver = 6;
}  // namespace PayRowState

/// `listClaims` is the claims made on the row's whole list; `mergeDay` counts the merge day as 1.
int payRowState(const MergePayDayInfo& row, int listClaims, int mergeDay);
/// Claimable rows first, then those still to come, the finished ones and those whose day is over, each by day.
int payRowOrderKey(int day, int state);

namespace ConsumeTargetState {
constexpr int None = 0;
constexpr int Claimed = 1;
constexpr int Claimable = 2;
constexpr int NotEarned = 3;
}  // namespace ConsumeTargetState

int consumeTargetState(const MergeConsumeAward& target, std::int64_t consumed, const std::vector<int>& claimedIds);
/// Claimable targets first, then those not earned, then the claimed ones, each by id.
std::int64_t consumeOrderKey(int id, int state);
/// Of targets in their order: the first claimable, else the first not earned, else the last claimed.
std::optional<std::size_t> currentConsumeTarget(const std::vector<int>& states);

/// The claim state a day of the invest plan takes from the merge day and, for the VIP award, the VIP level.
int investDayState(int day, int mergeDay, std::optional<int> neededVip, int vipLevel);

/// How much an offered pet's three natures grow a level: attack, defence and maximum HP from its aptitude.
struct NatureGrowth {
    double attack = 0;
    double defence = 0;
    double life = 0;
};
NatureGrowth natureGrowth(int aptitude);
/// "5000(50.0%)".
std::string intimacyText(int intimacy);
/// "31(最高40)" for a pet item that names its aptitude and intimacy, else the quality's range "20~40".
std::string aptitudeText(std::optional<int> aptitude, int aptiMin, int aptiMax);
/// Of exchange rows in their order, the position from 1 of the first that the player can pay for and has not looked
/// at, else 1; 0 without rows. `canPay` holds one flag a row.
int firstShownGirl(const std::vector<bool>& canPay, bool isLooked);

}  // namespace MergeActivityRules
