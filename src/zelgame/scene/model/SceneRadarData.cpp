/*
 * Keeps the latest reported positions and fires a global event after each change, so a listener
 * that reads the getters finds the new state already stored.
 */
#include "zelgame/scene/model/SceneRadarData.h"

#include "core/base/EventBus.h"
#include "zelgame/scene/model/SceneModelEvents.h"

void SceneRadarData::updateScenePlayerPositionData(const std::vector<PlayerPosition>& list) {
    _players = list;
    fireGlobalEvent(Event::UpdateAllPlayerPos{});
}

void SceneRadarData::initSceneBuffPositionData(const std::vector<BuffMonsterPosition>& list) {
    _buffMonsters.clear();
    for (const BuffMonsterPosition& monster : list) _buffMonsters[monster.mon_id] = monster;
    fireGlobalEvent(Event::InitSceneBuffPos{});
}

void SceneRadarData::updateSceneBuffPositionData(const std::vector<BuffMonsterPosition>& added,
                                                 const std::vector<std::string>& removed) {
    // Removals run after additions, so an id in both lists ends up absent; the two events follow
    // in that order.
    for (const BuffMonsterPosition& monster : added) _buffMonsters[monster.mon_id] = monster;
    for (const std::string& id : removed) _buffMonsters.erase(id);
    fireGlobalEvent(Event::AddSceneBuffPos{added});
    fireGlobalEvent(Event::DeleteSceneBuffPos{removed});
}
