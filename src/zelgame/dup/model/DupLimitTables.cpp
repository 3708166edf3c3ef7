/*
 * Looks up limit dungeon stages and picks one cycle's figures out of a stage's row. getDupLimitCfg
 * checks the table name before fetching the row, and the two readers accept an empty row, so a
 * failed lookup can be passed straight on and ends as no value or an empty list.
 */
#include "zelgame/dup/model/DupLimitTables.h"

#include <algorithm>
#include <array>

#include "core/managers/ConfigManager.h"
#include "platform/base/Log.h"
#include "schema/dup_limit_config.h"

namespace {

constexpr std::array<std::string_view, 2> STAGE_TABLES{"dup_limit_config", "new01_dup_limit_config"};
constexpr int PASS_AWARD = 1;
constexpr int SWEEP_AWARD = 2;

}  // namespace

Ptr<const DupLimitConfigRow> ConfigManager::getDupLimitCfg(std::string_view tableName, int dupId) {
    if (std::ranges::find(STAGE_TABLES, tableName) == STAGE_TABLES.end()) {
        log_warn("\"{}\" is no limit stage table", tableName);
        return nullptr;
    }
    return getConfig<DupLimitConfigRow>(tableName, dupId);
}

std::optional<std::int64_t> DupLimitTables::fightOf(Ptr<const DupLimitConfigRow> row, int cycle) {
    if (!row) return std::nullopt;
    // The first entry of the cycle wins if the row holds several.
    const auto found = std::ranges::find(row->fight, cycle, &DupLimitFight::cycle);
    if (found == row->fight.end()) return std::nullopt;
    return found->fight;
}

std::vector<DupLimitAward> DupLimitTables::awardsOf(Ptr<const DupLimitConfigRow> row, int cycle, int kind) {
    std::vector<DupLimitAward> awards;
    // A kind other than 1 or 2 gives an empty list without a log. For kind 2 and cycle 3, the
    // sweep awards whose cycle is 3 are copied, order kept.
    if (!row || (kind != PASS_AWARD && kind != SWEEP_AWARD)) return awards;
    const auto& list = kind == PASS_AWARD ? row->pass_award : row->sweep_award;
    std::ranges::copy_if(list, std::back_inserter(awards),
                         [cycle](const DupLimitAward& a) { return a.cycle == cycle; });
    return awards;
}
