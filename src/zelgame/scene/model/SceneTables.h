// The getters of the scene's tables that insist on their row.
#pragma once

#include <optional>

#include "schema/monster.h"
#include "schema/scene.h"

namespace ConfigManager {

// These two throw when there is no such row.
Ptr<const MonsterRow> getMonster(int id);
Ptr<const SceneNpc> getSceneNpc(int sceneId, int npcId);

/// For an id from the server: a missing row is logged once, and empty.
Ptr<const MonsterRow> findMonster(int id);
Ptr<const SceneNpc> findSceneNpc(const SceneRow& scene, int npcId);

/// The fight power of one unit of an attribute; a missing row is logged.
std::optional<double> getFightFormula(int attributeId);

}  // namespace ConfigManager
