// The texts of a rank activity's award row: what it asks, how far the player is, and the band it covers. The row above
// the player's own band tells the distance to it in place of its condition. The list draws only the rows in view, in
// any order, so each row works its texts out from its own facts and those of the row below.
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
    /// The row below and its table element: where its band holds the player's value, this row tells how far off it is.
    std::optional<RankAwardRow> below;
    std::optional<RankActivityTarget> belowCfg;
};

struct RankActivityRowTexts {
    std::string description;
    std::string condition;
    std::string band;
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
