/*
 * Sums the attributes of fly-up points into totals that the caller owns, so several points can be
 * added in turn.
 */
#include "zelgame/character/model/FlyupGains.h"

#include <vector>

#include "core/utils/Common.h"
#include "schema/flyup_data.h"
#include "schema/flyup_upgrade_data.h"

namespace FlyupGains {
namespace {

// A row's attrs of 2000 becomes 0.2; as a double it also keeps the division from dropping the
// fraction.
constexpr double BONUS_UNIT = 10000;

void addEntries(Totals& totals, const std::vector<AttrEntry>& attributes, int times, double bonus) {
    for (const AttrEntry& entry : attributes) {
        totals[entry.type] += Common::Rounding(static_cast<double>(entry.value * times) * (1 + bonus));
    }
}

}  // namespace

double bonusOf(int flyupLevel) {
    const auto row = ConfigManager::getFlyupLevelCfg(flyupLevel);
    return row ? row->attrs / BONUS_UNIT : 0;
}

void addPoint(Totals& totals, const FlyupPointRow& row, int level, double bonus) {
    addEntries(totals, row.attrs, level, bonus);
    // The extra set is added once, not per level, and only at exactly the full level.
    if (level == row.exp_times) addEntries(totals, row.max_attrs, 1, bonus);
}

}  // namespace FlyupGains
