// The rules of the reincarnation windows: what a higher count would add, what one attempt is worth, whether gold can
// pay for the missing material, what each count grants, and the order of the reborn equipment on offer.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/Ptr.h"
#include "zelgame/pet/model/vo/PetFwd.h"

struct ReincarnationRow;
class PropsVo;

namespace ReincarnationRules {

Ptr<const ReincarnationRow> rowOf(int count);

/// What the target count gives of an attribute beyond the base count; 0 without the target's row.
std::int64_t attrGain(int type, int baseCount, int targetCount);

/// The power that all attempts at a count add; 0 for a row whose attempts are worth nothing.
double progressPower(const ReincarnationRow& row);
/// The power that reaching the target from the base would add, rounded half up. A fighting pet's gain is scaled by
/// its fight rate, which the player's own rate raises (both in hundredths of a percent).
std::int64_t getPetUpFight(int baseCount, int targetCount, bool isFighting, std::int64_t playerRate);

/// Whether the gold and bind gold buy what is missing. The pairing of each currency with the other's price is the
/// shop's; a price of 0, for a currency in which the shop does not sell it, buys nothing.
struct Money {
    std::int64_t gold = 0;
    std::int64_t bindGold = 0;
    std::int64_t goldPrice = 0;
    std::int64_t bindGoldPrice = 0;
};
bool canBuyMissing(std::int64_t owned, std::int64_t needed, const Money& money);

/// From 0 to 100; empty for a row whose progress needs nothing.
double barPercent(std::int64_t progress, const ReincarnationRow& row);

/// One line of what a count grants: the text with its value, and how much more than the count below it gives.
struct GrantLine {
    int text = 0;
    std::string value;
    /// Empty for a line that has no increase.
    std::optional<double> increase{};
};
/// The privilege page of count n: empty when n or the count below has no row.
std::vector<GrantLine> privilegeLines(int count, bool isFighting);
/// The success popup's lines for a pet of that state reaching the count.
std::vector<GrantLine> successLines(int count, int petState);
/// Whether the up arrow of a line of count n shows for a pet at its count.
bool showsArrow(const GrantLine& line, int count, int petCount);
float privilegeScale(std::size_t lines);
float successScale(std::size_t lines);

/// Best first: what the pet may wear before what it may not, then by the power each adds over what it wears.
void sortRebornEquips(std::vector<Shared<PropsVo>>& items, const PetInfoVo& pet);

}  // namespace ReincarnationRules
