/*
 * Finds the table row of a given step and adds up what a shield's rows give. A step without a row
 * comes back as null and counts as no attributes and no bonus.
 */
#include "zelgame/holyShield/model/ShieldSteps.h"

#include <map>

#include "platform/base/Numbers.h"
#include "schema/aegis.h"

namespace ShieldSteps {
namespace {

constexpr double STAR_BONUS_UNIT = 10000;

// The column names the field that holds the step, which is break_times for breaks and lv for the
// others. The result points into the table itself.
template <class Rows, class Row>
Ptr<const Row> findStepRow(const Rows& rows, int id, int Row::* column, int step) {
    for (const Row& row : rows) {
        if (row.id == id && row.*column == step) return &row;
    }
    return nullptr;
}

}  // namespace

Ptr<const AegisUpgradeRow> levelRow(int id, int level) {
    return findStepRow(conf(table::aegis_upgrade_data), id, &AegisUpgradeRow::lv, level);
}

Ptr<const AegisBreakRow> breakRow(int id, int breaks) {
    return findStepRow(conf(table::aegis_break_data), id, &AegisBreakRow::break_times, breaks);
}

Ptr<const AegisStarRow> starRow(int id, int star) {
    return findStepRow(conf(table::aegis_star_data), id, &AegisStarRow::lv, star);
}

int starBonus(int id, int star) {
    const auto row = starRow(id, star);
    return row ? row->attr_pro : 0;
}

std::vector<AttrEntry> attributesAt(int id, int level, int breaks, int star) {
    // The map merges equal types and sorts them, and callers that compare two results by position
    // rely on that order.
    std::map<int, double> sums;
    const auto add = [&sums](const auto& row) {
        if (!row) return;
        for (const AttrEntry& entry : row->attrs) sums[entry.type] += static_cast<double>(entry.value);
    };
    add(breakRow(id, breaks));
    add(levelRow(id, level));

    // A bonus of 1500 gives 1.15: with 200 from the level and 101 from the breaks, 301 * 1.15 =
    // 346.15 is kept as 346.
    const double factor = 1 + starBonus(id, star) / STAR_BONUS_UNIT;
    std::vector<AttrEntry> totals;
    for (const auto& [type, sum] : sums) totals.push_back({type, floorToInt<std::int64_t>(sum * factor)});
    return totals;
}

}  // namespace ShieldSteps
