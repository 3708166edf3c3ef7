/*
 * Turns the boss family table into lookups by map, row number, monster and tomb. The constructor
 * does all the work: one pass over the rows, then a sort of each floor's lists. The lookups only
 * read, so the pointers and references into these lists stay valid as long as the object itself.
 * An unknown key yields an empty result or 0.
 */
#include "zelgame/bossFamily/model/BossFloors.h"

#include <algorithm>

#include "core/managers/ConfigManager.h"
#include "schema/boss_family_config.h"
#include "schema/monster.h"
#include "zelgame/scene/model/SceneTables.h"

namespace {

int levelOf(int monsterTid) {
    // A missing row is logged once.
    const auto monster = ConfigManager::findMonster(monsterTid);
    return monster ? monster->level : 0;
}

bool byLevel(const FloorBoss& left, const FloorBoss& right) {
    return left.level < right.level;
}

}  // namespace

BossFloors::BossFloors() {
    const auto& table = ConfigManager::getBossFamilyConfig();
    for (const BossFamilyConfigRow& row : table) {
        const FloorBoss boss{&row, table.positionOf(row), levelOf(row.tid)};
        _bosses.push_back(boss);
        // When two rows share a tomb the first one keeps it, since emplace leaves an existing key
        // alone.
        _graveToBoss.emplace(row.gravestone_tid, row.tid);
        Lists& floor = _floors[row.map_id];
        (row.super_boss == 1 ? floor.super : floor.common).push_back(boss);
        // Compares with the last map only, so a map's rows must stand together: maps 5, 5, 7 give
        // floors 1 and 2, but 5, 7, 5 would list map 5 twice.
        if (_mapIds.empty() || _mapIds.back() != row.map_id) _mapIds.push_back(row.map_id);
    }
    for (auto& [mapId, floor] : _floors) {
        // The sort is stable, so bosses of equal level keep their row order.
        std::ranges::stable_sort(floor.common, byLevel);
        std::ranges::stable_sort(floor.super, byLevel);
    }
}

std::optional<int> BossFloors::floorOf(int mapId) const {
    const auto found = std::ranges::find(_mapIds, mapId);
    if (found == _mapIds.end()) return std::nullopt;
    return static_cast<int>(found - _mapIds.begin()) + 1;
}

const std::vector<FloorBoss>& BossFloors::commonBosses(int mapId) const {
    static const std::vector<FloorBoss> NONE;
    const auto found = _floors.find(mapId);
    return found == _floors.end() ? NONE : found->second.common;
}

const std::vector<FloorBoss>& BossFloors::superBosses(int mapId) const {
    static const std::vector<FloorBoss> NONE;
    const auto found = _floors.find(mapId);
    return found == _floors.end() ? NONE : found->second.super;
}

std::vector<FloorBoss> BossFloors::rowsOf(int mapId) const {
    std::vector<FloorBoss> rows;
    std::ranges::copy_if(_bosses, std::back_inserter(rows),
                         [mapId](const FloorBoss& boss) { return boss.row->map_id == mapId; });
    return rows;
}

Ptr<const FloorBoss> BossFloors::byIndex(int index) const {
    if (index < 1 || index > static_cast<int>(_bosses.size())) return nullptr;
    // Rows were pushed in table order, so row number 1 is element 0.
    return &_bosses.at(static_cast<std::size_t>(index - 1));
}

Ptr<const FloorBoss> BossFloors::byTid(int tid) const {
    const auto found = std::ranges::find(_bosses, tid, [](const FloorBoss& boss) { return boss.row->tid; });
    return found == _bosses.end() ? nullptr : &*found;
}

int BossFloors::bossOfGrave(int graveTid) const {
    const auto found = _graveToBoss.find(graveTid);
    return found == _graveToBoss.end() ? 0 : found->second;
}
