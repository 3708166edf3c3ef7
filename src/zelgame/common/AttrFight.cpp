/*
 * Adds up each attribute's value times its coefficient from the fight formula table. The
 * whole-number forms round only the finished total, so two terms of 0.4 count as 0.8 and give 1,
 * not 0.
 */
#include "zelgame/common/AttrFight.h"

#include <cmath>

#include "core/managers/ConfigManager.h"
#include "core/utils/Common.h"
#include "schema/fight_formula.h"

namespace AttrFight {

double weightedSum(const std::vector<AttrEntry>& attrs) {
    double fight = 0;
    for (const AttrEntry& attr : attrs) {
        if (const auto weight = conf(table::fight_formula).find(attr.type))
            fight += static_cast<double>(attr.value) * weight->coef;
    }
    return fight;
}

std::int64_t rounded(const std::vector<AttrEntry>& attrs) {
    return Common::Rounding(weightedSum(attrs));
}

std::int64_t roundedUp(const std::vector<AttrEntry>& attrs) {
    return static_cast<std::int64_t>(std::ceil(weightedSum(attrs)));
}

}  // namespace AttrFight
