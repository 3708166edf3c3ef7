// One worn slot's strengthening as the page reckons it: the level rows around it, the suit row whose blessing it
// fills, and the checks of a strengthen request, which answer what to send or what to tell the player.
#pragma once

#include <cstdint>

#include "platform/base/Ptr.h"

struct StrengthLevel;
struct PlayerArtifactRow;

struct StrengthSlot {
    static constexpr int MAX_LEVEL = 15;
    /// A band of suit levels a weapon.
    static constexpr int BAND = 3;

    int position = 0;
    int level = 0;
    int blessing = 0;
    /// Empty at the highest level.
    Ptr<const StrengthLevel> next{};
    /// Empty at level 0.
    Ptr<const StrengthLevel> current{};
    /// The row that a blessing at this level fills: the band after the one reached.
    Ptr<const PlayerArtifactRow> suitRow{};

    static StrengthSlot of(int position);
    bool isWorn() const;
    bool isMax() const { return level >= MAX_LEVEL; }
    /// A `max_bless` of 0 counts as full.
    bool isBlessFull() const;
    /// The bar's share, 0 to 100.
    double blessPercent() const;
    int materialTid() const;
    std::int64_t materialCount() const;
    std::int64_t materialHeld() const;
    std::int64_t copperCost() const;
    /// What a full blessing reaches: the end of the band of three levels, which the suit row names (three levels on
    /// from a band's first level, fewer from within it), at most the highest.
    int oneKeyTarget() const;
};

namespace StrengthRequest {

enum class Verdict {
    Send,
    NothingWorn,
    AtTop,
    /// With the tip of where to earn copper.
    CopperShort,
    /// Auto-buy on: the gold and bound gold cannot buy what is missing.
    GoldShort,
    /// Auto-buy on: what the shop's limits leave of the stones is less than what is missing.
    SoldOut,
    /// Auto-buy on: the shop does not sell the stones.
    NotSold,
    SpecialMaterialShort,
    /// With the quick-buy popup for the material.
    MaterialShort,
};

Verdict check(int position, bool autoBuy);
/// The text that tells the player; none for Send.
int messageOf(Verdict verdict);

}  // namespace StrengthRequest
