/*
 * Looks up table rows and settles what a missing one means. The getters that insist on a row end
 * in fail, which throws, so their callers need no null check. The others return an empty result,
 * and only the search through a scene's NPCs does so without logging.
 */
#include "zelgame/scene/model/SceneTables.h"

#include <fmt/core.h>

#include "platform/base/Guard.h"
#include "platform/base/Log.h"
#include "schema/fight_formula.h"

namespace ConfigManager {
namespace {

std::string missingMonster(int id) {
    return fmt::format("Can not find monster . id : {}", id);
}

}  // namespace

Ptr<const MonsterRow> getMonster(int id) {
    const auto row = conf(table::monster).find(id);
    if (!row) fail(missingMonster(id));
    return row;
}

Ptr<const MonsterRow> findMonster(int id) {
    const auto row = conf(table::monster).find(id);
    if (!row) Logger::logOnce(LL_ERROR, missingMonster(id));
    return row;
}

Ptr<const SceneNpc> getSceneNpc(int sceneId, int npcId) {
    const auto scene = getScene(sceneId);
    // Has to come before the search, which dereferences the scene.
    if (!scene) fail(fmt::format("Can not find scene . scene : {}", sceneId));
    const auto npc = findSceneNpc(*scene, npcId);
    if (!npc) fail(fmt::format("Can not find npc . scene : {} npc : {}", sceneId, npcId));
    return npc;
}

Ptr<const SceneNpc> findSceneNpc(const SceneRow& scene, int npcId) {
    for (const SceneNpc& npc : scene.npc_list) {
        // The first match wins, and the pointer leads into the scene row's own list.
        if (npc.id == npcId) return &npc;
    }
    return nullptr;
}

std::optional<double> getFightFormula(int attributeId) {
    if (const auto row = conf(table::fight_formula).find(attributeId)) return row->coef;
    log_error("please update fight_formula, error param {}", attributeId);
    return std::nullopt;
}

}  // namespace ConfigManager
