// Rates the player's fight power against what is recommended. It keeps no state.
#pragma once

#include <cstdint>

#include "core/mvc/BaseModel.h"

/// The fight power that the player has, and that which is recommended, for one source or the sum of several.
struct FightComparison {
    std::int64_t held = 0;
    std::int64_t recommended = 0;

    FightComparison& operator+=(const FightComparison& other);

    /// How urgent the source is: 1 when nothing is lacking, up to 5.
    int getStars() const;
    /// 0 to 100.
    int getPercent() const;
    // From 0, the best, to 4. The whole is rated more strictly than a row.
    int getRowRating() const;
    int getTotalRating() const;
};

class BeStrongModel : public BaseModel {
public:
    /// 1 to 6.
    static int getLevelBand(int level);
};
