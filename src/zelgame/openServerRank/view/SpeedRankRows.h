// The award rows of the speed-rank window: a rank bracket's badge, target, claim face and award strip, the player's
// own target row, and the texts that the server's row labels become.
#pragma once

#include <optional>
#include <string>

#include "layout/FourDayRank.h"
#include "protocol/OpenServerRankProtocol.h"

namespace SpeedRankRows {

/// The face of a claim state: 0 the claim button, 1 claimed, 2 not met, 3 later; none for another state.
std::optional<int> claimFace(int state);
/// Only the literal "{0}" and "{1}" are replaced: the server's labels are no format strings.
std::string fill(const std::string& label, const std::string& first, const std::string& second = {});
/// A bracket's label: its ranks, or the target in the improvement race.
std::string bracketLabel(const SpeedRankAwardRow& row, int rankType);
/// The width of an award strip: the template's while the row has a claim face, else as wide as its cells.
float stripWidth(int state, int awardCount, float templateWidth, float cellWidth);

/// Draws the items of `row` in `list`, reusing its cells.
void drawStrip(Ptr<zel::ListView> list, const SpeedRankAwardRow& row, float templateWidth);

struct BracketLook {
    int position = 1;
    int rankType = 0;
    std::string no1Name;
};
void drawBracket(const layout::FourDayRank::WtRankItem& cell, const SpeedRankAwardRow& row, const BracketLook& look,
                 float templateWidth);
void drawSelfRow(const layout::FourDayRank::WtSelfRow& cell, const SpeedRankAwardRow& row, std::int64_t progress,
                 float templateWidth);

}  // namespace SpeedRankRows
