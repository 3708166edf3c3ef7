// The expedition's sums, which need no window: the base row of a scene, duration and level, the gain preview with its
// three bonuses, the quick-finish price, the durations and their texts, the party's order, and the dealing of a
// scene's unclaimed events into the scene window's three boxes.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/base/Ptr.h"
#include "zelgame/explore/ExploreDefine.h"

struct ExploreCfgRow;
struct ExploreBaseAwardCfgRow;

/// Rates in 1/10000.
struct ExploreGainPreview {
    std::int64_t baseNum = 0;
    std::int64_t numRate = 0;
    std::int64_t starRate = 0;
    std::int64_t guildRate = 0;

    std::int64_t expectedGain() const;
};

/// One of the scene window's event boxes.
struct ExploreEventBox {
    int look = ExploreDefine::BoxEmpty;
    int target = 0;
};

namespace ExploreRules {

/// Whether the player owns a pet of the template and it counts for the scene.
using Counts = std::function<bool(int petTid)>;
using Boxes = std::array<ExploreEventBox, ExploreDefine::EventBoxCount>;

/// The last row of the scene and duration at or below the level, walking up to the first row above it.
Ptr<const ExploreBaseAwardCfgRow> baseRow(int scene, int subtype, int level);
ExploreGainPreview preview(const ExploreCfgRow& row, int subtype, int level, const Counts& counts);
/// The pets of the scene's list that count, in list order.
std::vector<int> countingPets(const ExploreCfgRow& row, const Counts& counts);
/// The counting pets first, then the others, each in list order.
std::vector<int> partyOrder(const ExploreCfgRow& row, const Counts& counts);
/// The price of the first step that covers the remaining seconds; 0 when none does.
int quickCost(const ExploreCfgRow& row, std::int64_t remainingSeconds);
/// 0 for a choice the scene does not list.
int durationMinutes(int scene, int subtype);
/// "分钟" below an hour, else whole or fractional "小时".
std::string durationText(int minutes);
/// "+15%" for 1500.
std::string rateText(std::int64_t rate);
/// Empties surplus boxes from the last, hands the events to the holding boxes in order, then fills empty ones.
void dealBoxes(Boxes& boxes, const std::vector<int>& events);

}  // namespace ExploreRules
