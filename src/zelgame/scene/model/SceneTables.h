// The getters of the scene's tables that insist on their row.
#pragma once

#include <optional>

#include "platform/engine/math/Geometry.h"
#include "schema/monster.h"
#include "schema/scene.h"

namespace ConfigManager {

// These two throw when there is no such row.
Ptr<const MonsterRow> getMonster(int id);
Ptr<const SceneNpc> getSceneNpc(int sceneId, int npcId);

/// For an id from the server: a missing row is logged once, and empty.
Ptr<const MonsterRow> findMonster(int id);
Ptr<const SceneNpc> findSceneNpc(const SceneRow& scene, int npcId);

/// Whether the row gives a place beside the NPC where a player stands to talk; without one, anywhere within its radius
/// will do.
inline bool hasTalkPoint(const SceneNpc& npc) {
    return npc.talkx != 0 || npc.talky != 0;
}
/// Where a player stands to talk to the NPC, in the table's coordinates: its talk point, or its own place.
inline engine::Vec2 talkPointOf(const SceneNpc& npc) {
    return hasTalkPoint(npc) ? engine::Vec2(npc.talkx, npc.talky) : engine::Vec2(npc.pos_x, npc.pos_y);
}

/// The fight power of one unit of an attribute; a missing row is logged.
std::optional<double> getFightFormula(int attributeId);

}  // namespace ConfigManager
