/*
 * Turns the hole levels into achievement tiers, and gems and tiers into attribute sums with a
 * fight value. A tier is the number of leading table rows that are met, so it also tells how many
 * rows of bonuses to add. The total tier is stored and renewed when gem data comes in, while a
 * slot's tier is worked out at each call.
 */
#include "zelgame/equipGem/model/topics/GemAchievements.h"

#include <algorithm>

#include "core/base/EventBus.h"
#include "platform/base/Numbers.h"
#include "schema/gemstone.h"
#include "zelgame/equipGem/EquipGemEvents.h"
#include "zelgame/equipGem/model/topics/GemTables.h"

namespace {

using namespace EquipGemDefine;

// An empty list or a single 0 makes the row's condition count for the whole slot.
bool isAllHoles(const std::vector<int>& holes) {
    return holes.empty() || (holes.size() == 1 && holes.front() == 0);
}

void addAll(GemFights::AllAttributes& sums, const std::vector<AttrEntry>& attributes) {
    for (const AttrEntry& attr : attributes) {
        sums.attributes[attr.type] += attr.value;
        sums.fight += GemTables::fightOf({attr});
    }
}

}  // namespace

int GemAchievements::getOneEquipGemAchieve(int position) const {
    int tier = 0;
    for (const GemSingleLevRow& row : conf(table::gem_single_lev)) {
        bool isMet = true;
        if (isAllHoles(row.condition)) {
            // The slot's lowest level stands for all its holes, so one hole below the row's figure
            // fails the row.
            isMet = getLowestGemLevel(position) >= row.para;
        } else {
            for (const int hole : row.condition) {
                const auto vo = getHoleVo(position, hole);
                // Each listed hole must reach the level: for holes 2 and 5 at level 3, gems of
                // level 3 and 2 do not meet the row. A hole number that does not exist fails it
                // too.
                isMet = isMet && vo && vo->getCurGemLv() >= row.para;
            }
        }
        if (!isMet) break;
        ++tier;
    }
    return tier;
}

void GemAchievements::updateGemTotalLevAchieve() {
    const auto& rows = conf(table::gem_total_lev).rows();
    // The index of the first unmet row is the tier: with conditions 10, 20 and 30, a total level
    // of 25 stops at index 2, so tier 2. The rows must stand in ascending order.
    const auto firstUnmet =
        std::ranges::find_if(rows, [this](const GemTotalLevRow& row) { return row.condition > getTotalLev(); });
    const int tier = static_cast<int>(firstUnmet - rows.begin());
    if (_totalTier == tier) return;
    const bool isFirst = !_totalTier;
    _totalTier = tier;
    // The first result is only stored, so entering the game opens no achievement window. Storing
    // before telling lets listeners read the new tier.
    if (!isFirst) fireGlobalEvent(Event::GemTotalAchieveChange{});
}

std::int64_t GemFights::getOneGemFight(int tid) {
    const auto row = GemTables::gemRow(tid);
    return row ? GemTables::fightOf(row->attrs) : 0;
}

// Summed by attribute first, then weighed.
GemFights::SlotAttributes GemFights::getEquipGemAttrList(int position) const {
    std::map<int, std::int64_t> sums;
    for (int hole = 1; hole <= MaxGemNumOneEquip; ++hole) {
        const auto vo = getHoleVo(position, hole);
        if (!vo) continue;
        for (const AttrEntry& attr : vo->getAttrList()) sums[attr.type] += attr.value;
    }
    SlotAttributes result;
    for (const auto& [type, value] : sums) {
        result.attributes.push_back({type, value});
        // Rounding comes after the sum: two gems with 3 each at a coefficient of 0.5 give 6 × 0.5
        // = 3, where rounding each would give 1 + 1 = 2.
        result.fight += floorToInt<std::int64_t>(static_cast<double>(value) * GemTables::coefOf(type));
    }
    return result;
}

GemFights::AllAttributes GemFights::getAllEquipGemAttrDic() const {
    AllAttributes sums;
    const auto& levelEffects = conf(table::gem_single_lev).rows();
    for (int position = 1; position <= BagDefine::PlayerEquipMaxNum; ++position) {
        for (int hole = 1; hole <= MaxGemNumOneEquip; ++hole) {
            if (const auto vo = getHoleVo(position, hole)) addAll(sums, vo->getAttrList());
        }
        const int tier = getOneEquipGemAchieve(position);
        // Reached rows add up: tier 3 adds rows 0, 1 and 2, not just the last.
        for (int row = 0; row < tier; ++row) addAll(sums, levelEffects.at(static_cast<std::size_t>(row)).attrs);
    }
    const auto& totalRows = conf(table::gem_total_lev).rows();
    for (int row = 0; row < getGemTotalLevAchieve(); ++row)
        addAll(sums, totalRows.at(static_cast<std::size_t>(row)).attrs);
    return sums;
}
