/*
 * Keeps the server's last info packet and answers questions about periods by joining it with the
 * world boss table and the hall's schedule. The packet is stored before the event fires, so a
 * listener that reads the model sees the new values.
 */
#include "zelgame/worldBoss/model/WorldBossModel.h"

#include <algorithm>

#include "core/base/EventBus.h"
#include "core/managers/ConfigManager.h"
#include "schema/worldboss.h"
#include "zelgame/playhall/PlayHallController.h"
#include "zelgame/playhall/model/PlayHallModel.h"
#include "zelgame/worldBoss/WorldBossEvents.h"

void WorldBossModel::setInfo(const SC_WORLD_BOSS_INFO& info) {
    _info = info;
    fireGlobalEvent(Event::WorldBossInfoUpdate{});
}

Ptr<const WorldBossRow> WorldBossModel::getPeriod() const {
    return ConfigManager::getWorldBossConfig(_info.activity_id);
}

bool WorldBossModel::isAnyPeriodRunning() const {
    const auto ids = periodIds();
    return std::ranges::any_of(ids, [](int id) { return PlayHallController::getModel().checkIsActivityIng(id); });
}

bool WorldBossModel::hasFallenIn(int periodId) const {
    // The packet tells of one period only, so any other id gives false.
    return _info.activity_id == periodId && !isBossAlive() &&
           PlayHallController::getModel().checkIsActivityIng(periodId);
}

std::vector<int> WorldBossModel::periodIds() {
    std::vector<int> ids;
    for (const WorldBossRow& row : ConfigManager::getWorldBossConfig()) ids.push_back(row.id);
    return ids;
}
