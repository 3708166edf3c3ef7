/*
 * Maps a table name from the server to loaded rows, and picks a single stage out of them by
 * building on the whole-table lookup.
 */
#include "zelgame/defendGoddess/model/GoddessAwardTables.h"

#include "core/managers/ConfigManager.h"
#include "platform/base/Log.h"
#include "schema/guild_goddess.h"

namespace ConfigManager {

std::span<const GuildGoddessRow> getGoddessConfig(std::string_view tableName) {
    // The name only picks one of the known tables; it never names a file.
    if (tableName == table::guild_goddess_config.name) return conf(table::guild_goddess_config).rows();
    if (tableName == table::new01_guild_goddess_config.name) return conf(table::new01_guild_goddess_config).rows();
    log_warn("there is no goddess award table named \"{}\"", tableName);
    return {};
}

Ptr<const GuildGoddessRow> getGoddessConfig(std::string_view tableName, int stage) {
    const auto rows = getGoddessConfig(tableName);
    // Checked before the subtraction: with 10 rows, stage 1 reads index 0, while 0 and 11 give
    // null. An unknown table has no rows, so every stage fails.
    const bool isInside = stage >= 1 && stage <= static_cast<int>(rows.size());
    return isInside ? &rows[static_cast<std::size_t>(stage - 1)] : nullptr;
}

}  // namespace ConfigManager
