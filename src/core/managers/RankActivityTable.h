// The opening days' rank activities, which the HUD's rank button and the rank activity windows read.
#pragma once

#include "core/managers/ConfigManager.h"
#include "schema/rank_activity_cfg.h"

namespace ConfigManager {

/// The row of a rank type; empty when there is none.
inline Ptr<const RankActivityCfgRow> getRankActivityCfg(int rankType) {
    return conf(table::rank_activity_cfg).find(rankType);
}

/// The whole table, in row order.
inline const Table<RankActivityCfgRow>& getRankActivityCfg() {
    return conf(table::rank_activity_cfg);
}

}  // namespace ConfigManager
