#include "zelgame/worldBoss/view/WorldBossLooks.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "protocol/WorldBossProtocol.h"
#include "zelgame/scene/model/SceneTables.h"

namespace {

/// No boss until the server has told of one: a panel opened before that shows an empty row.
Ptr<const MonsterRow> bossOf(int bossTid) {
    return bossTid == 0 ? nullptr : ConfigManager::findMonster(bossTid);
}

}  // namespace

namespace WorldBossLooks {

std::string headOf(int bossTid) {
    const auto monster = bossOf(bossTid);
    return monster && monster->headid != 0 ? fmt::format("icons/avatar/{}.png", monster->headid) : std::string();
}

std::string nameOf(int bossTid) {
    const auto monster = bossOf(bossTid);
    return monster ? monster->name : std::string();
}

std::string levelOf(int bossTid) {
    const auto monster = bossOf(bossTid);
    return monster ? fmt::format("{}级", monster->level) : std::string();
}

int lifePercent(const SC_WORLD_BOSS_INFO& info) {
    if (info.max_hp <= 0) return FULL_LIFE;
    // A life the server tells beyond the boss's whole or below nothing reads as full or none.
    const double share = std::clamp(static_cast<double>(info.hp) / static_cast<double>(info.max_hp), 0.0, 1.0);
    return static_cast<int>(std::ceil(FULL_LIFE * share));
}

}  // namespace WorldBossLooks
