/*
 * Looks up single attributes in lists and turns attribute totals into fight power, with the worth
 * of one point taken from the fight_formula table.
 */
#include "zelgame/pet/model/vo/PetAttrs.h"

#include <algorithm>

#include "core/utils/Common.h"
#include "schema/fight_formula.h"
#include "zelgame/global/AttributeConsts.h"

namespace PetAttrs {

std::int64_t valueIn(const std::vector<AttrEntry>& list, int type) {
    const auto found = std::ranges::find(list, type, &AttrEntry::type);
    return found == list.end() ? 0 : found->value;
}

double fightCoef(int type) {
    const auto row = conf(table::fight_formula).find(type);
    return row ? row->coef : 0;
}

std::int64_t fightOf(const Totals& totals) {
    std::int64_t fight = 0;
    for (const auto& [type, value] : totals) {
        // PET_APTITUDE adds nothing whatever its row says, so callers may leave it in the totals.
        if (type != AttributeConsts::PET_APTITUDE) fight += Common::Rounding(value * fightCoef(type));
    }
    return fight;
}

}  // namespace PetAttrs
