/*
 * Looks up rows for the trace panels and answers a missing one with an empty name or list, so a
 * panel can show the result without a check.
 */
#include "zelgame/dup/view/traceView/TraceContent.h"

#include "core/managers/ConfigManager.h"
#include "platform/base/Log.h"
#include "schema/award.h"
#include "schema/monster.h"

std::string TraceContent::monsterName(int tid) {
    const auto monster = conf(table::monster).find(tid);
    if (monster) return monster->name;
    log_warn("monster {} has no row", tid);
    return {};
}

std::vector<RewardRecord> TraceContent::awardsOf(int awardId) {
    const auto award = ConfigManager::getAwardInfo(awardId);
    return award ? award->index : std::vector<RewardRecord>{};
}
