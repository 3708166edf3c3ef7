/*
 * Computes states, sort keys, prices and texts from the arguments alone, so the caller passes in
 * the player's level, the merge day and the claims. States come first and feed the rest: the
 * consume tab turns each target into a state, sorts by the key of that state, then picks the
 * current target from the sorted states.
 */
#include "zelgame/mergeactivity/model/MergeActivityRules.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "zelgame/common/AwardClaim.h"

namespace MergeActivityRules {
namespace {

constexpr int TENTHS = 10;
// Each weight is ten times the last, so for days 1 to 9 the groups cannot mix: claimable day 9
// gives 90, waiting day 1 gives 100.
constexpr int PAY_CLAIMABLE_WEIGHT = 10;
constexpr int PAY_WAITING_WEIGHT = 100;
constexpr int PAY_FINISHED_WEIGHT = 1000;
constexpr int PAY_OVER_WEIGHT = 10000;
constexpr std::int64_t CONSUME_CLAIMABLE_WEIGHT = 500;
constexpr std::int64_t CONSUME_NOT_EARNED_WEIGHT = 2000;
constexpr std::int64_t CONSUME_CLAIMED_WEIGHT = 100000;
constexpr double DEFENCE_GROWTH = 0.5;
constexpr double LIFE_GROWTH = 20;
/// Intimacy is counted in hundredths of a percent.
constexpr double INTIMACY_PER_PERCENT = 100;

}  // namespace

std::int64_t buyingPrice(const MergeBuyingItemInfo& row, bool isServerRow, int vipLevel) {
    if (isServerRow && vipLevel >= row.vip_lv) return row.vip_price;
    return row.present_price;
}

std::string discountTag(std::int64_t price, std::int64_t originalPrice) {
    if (price <= 0 || originalPrice <= 0) return {};
    // Rounded down: 35 against 100 gives 3.5 and so "img_discount03". A price under a tenth gives
    // 0 and an undiscounted one gives 10, and both return no picture.
    const auto tenths = static_cast<std::int64_t>(std::floor(static_cast<double>(price) / originalPrice * TENTHS));
    if (tenths < 1 || tenths > TENTHS - 1) return {};
    return fmt::format("img_discount{:02d}", tenths);
}

// `pay_times` picks the case and `award_times` says how much of it is claimed. An earned but
// unclaimed award stays claimable after its day; only rows with nothing left to claim turn to
// DayOver.
int payRowState(const MergePayDayInfo& row, int listClaims, int mergeDay) {
    using namespace PayRowState;
    const bool isOver = row.day < mergeDay;
    const int finished = isOver ? DayOver : AllClaimed;
    const int later = isOver ? DayOver : Waiting;
    switch (row.pay_times) {
        case 0: return isOver ? DayOver : NotEarned;
        case 1:
            if (row.award_times == 0) return Claimable;
            if (row.award_times == 1) return later;
            return NotEarned;
        case 2:
            if (row.award_times == 0) return Claimable;
            if (row.award_times == 1) return ClaimAgain;
            if (row.extra_limit <= 0 || row.award_times >= 3) return finished;
            // The third claim opens once the whole list has enough claims. With `extra_limit` 5
            // and two claims on this row, 4 list claims give Waiting, or DayOver on a past day,
            // and 5 give ClaimAgain.
            if (listClaims < row.extra_limit) return later;
            return ClaimAgain;
        default: return NotEarned;
    }
}

int payRowOrderKey(int day, int state) {
    using namespace PayRowState;
    switch (state) {
        case Claimable:
        case ClaimAgain: return day * PAY_CLAIMABLE_WEIGHT;
        case AllClaimed: return day * PAY_FINISHED_WEIGHT;
        case DayOver: return day * PAY_OVER_WEIGHT;
        default: return day * PAY_WAITING_WEIGHT;
    }
}

int consumeTargetState(const MergeConsumeAward& target, std::int64_t consumed, const std::vector<int>& claimedIds) {
    // Looked up before the amount, since a claimed target has normally reached its limit too and
    // would otherwise read as claimable again.
    if (std::ranges::find(claimedIds, target.id) != claimedIds.end()) return ConsumeTargetState::Claimed;
    return consumed >= target.limit ? ConsumeTargetState::Claimable : ConsumeTargetState::NotEarned;
}

std::int64_t consumeOrderKey(int id, int state) {
    switch (state) {
        case ConsumeTargetState::Claimable: return id * CONSUME_CLAIMABLE_WEIGHT;
        case ConsumeTargetState::Claimed: return id * CONSUME_CLAIMED_WEIGHT;
        default: return id * CONSUME_NOT_EARNED_WEIGHT;
    }
}

std::optional<std::size_t> currentConsumeTarget(const std::vector<int>& states) {
    for (const int wanted : {ConsumeTargetState::Claimable, ConsumeTargetState::NotEarned}) {
        const auto found = std::ranges::find(states, wanted);
        if (found != states.end()) return static_cast<std::size_t>(found - states.begin());
    }
    // Searched from the back for the last claimed target; `at` stays one above the index because
    // an unsigned counter cannot go below 0. An empty list falls through to nullopt.
    for (std::size_t at = states.size(); at > 0; --at) {
        if (states[at - 1] == ConsumeTargetState::Claimed) return at - 1;
    }
    return std::nullopt;
}

int investDayState(int day, int mergeDay, std::optional<int> neededVip, int vipLevel) {
    // Without `neededVip` only the day counts. Past days stay reachable: on merge day 3, days 1 to
    // 3 can be claimed and day 4 cannot. Claimed is not a result here, so the caller has to keep
    // that state itself.
    const bool isReached = day <= mergeDay && (!neededVip || *neededVip <= vipLevel);
    return isReached ? AwardClaimState::CanGet : AwardClaimState::CanNotGet;
}

NatureGrowth natureGrowth(int aptitude) {
    // Aptitude 30 gives attack 30, defence 15 and life 600 a level.
    return {
        .attack = static_cast<double>(aptitude), .defence = aptitude * DEFENCE_GROWTH, .life = aptitude * LIFE_GROWTH};
}

std::string intimacyText(int intimacy) {
    return fmt::format("{}({:.1f}%)", intimacy, intimacy / INTIMACY_PER_PERCENT);
}

std::string aptitudeText(std::optional<int> aptitude, int aptiMin, int aptiMax) {
    if (!aptitude) return fmt::format("{}~{}", aptiMin, aptiMax);
    return fmt::format("{}(最高{})", *aptitude, aptiMax);
}

int firstShownGirl(const std::vector<bool>& canPay, bool isLooked) {
    if (canPay.empty()) return 0;
    // A looked-at list skips the search and falls back to 1. Flags false, true, true give 2 when
    // not yet looked at.
    const auto first = isLooked ? canPay.end() : std::ranges::find(canPay, true);
    return first == canPay.end() ? 1 : static_cast<int>(first - canPay.begin()) + 1;
}

}  // namespace MergeActivityRules
