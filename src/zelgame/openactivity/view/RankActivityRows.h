// The texts of a rank activity's award row: what it asks, how far the player is, and the band it covers. A row below
// the player's own band may replace the condition of the row above with the distance to it.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "protocol/OpenActivityProtocol.h"
#include "schema/rank_activity_cfg.h"

struct RankActivityRowFacts {
    int index = 0;
    int rankType = 0;
    bool targetOnly = false;
    bool started = false;
    std::int64_t own = 0;
    int selfRank = 0;
    RankAwardRow award;
    RankActivityTarget cfg;
    /// The table's element of the row above.
    std::optional<RankActivityTarget> previous;
};

struct RankActivityRowTexts {
    std::string description;
    std::string condition;
    std::string band;
    /// Replaces the condition of the row above.
    std::optional<std::string> previousCondition;
};

namespace RankActivityRows {

RankActivityRowTexts describe(const RankActivityRowFacts& facts);
/// In full below ten thousand, whole ten-thousands with "万" from there on.
std::string tenThousands(std::int64_t value);
/// Only the literal "{0}" and "{1}" of a table's text are replaced.
std::string fill(std::string text, const std::string& first, const std::string& second = {});

/// The award rows are drawn from the first down: the last row above `index` found claimed or claimable, else the
/// number of rows. A row not yet reached shows its mark only while that lies below it. The list draws only the rows in
/// view, in any order, so each row works it out from the panel.
int awardIndexAbove(const std::map<int, RankAwardRow>& rows, int index);
/// The row the list scrolls to: the last claimable one, 0 when none is.
int lastClaimable(const std::map<int, RankAwardRow>& rows);

}  // namespace RankActivityRows
