/*
 * Answers questions about the current world without keeping any state of its own. Data objects
 * come from the scene model, and the objects on show come from the scene view, which may not
 * exist. A player or monster can therefore be known to the model while the question for its scene
 * object gives null.
 */
#include "zelgame/scene/control/SceneQueries.h"

#include "schema/scene.h"
#include "zelgame/scene/model/SceneModel.h"
#include "zelgame/scene/model/SceneTables.h"
#include "zelgame/scene/model/consts/BattleConsts.h"
#include "zelgame/scene/model/vo/MainPlayerVo.h"
#include "zelgame/scene/model/vo/MonsterVo.h"
#include "zelgame/scene/model/vo/PetVo.h"
#include "zelgame/scene/scene_objects/MainPetSo.h"
#include "zelgame/scene/scene_objects/MainPlayerSo.h"
#include "zelgame/scene/view/SceneView.h"

Ptr<MainPlayerVo> SceneQueries::getMainPlayerVo() {
    return SceneModel::get().getMainPlayer();
}

// Null both without a view and when the view has no player. A result that is not null thus proves
// that the view exists, and other code builds on that.
Ptr<MainPlayerSo> SceneQueries::getMainPlayerSo() {
    const auto view = SceneView::instance();
    return view ? view->getMainPlayer() : nullptr;
}

std::optional<engine::Vec2> SceneQueries::getMainPlayerPosition() {
    const auto player = getMainPlayerVo();
    return player ? std::optional(player->getPosition()) : std::nullopt;
}

std::optional<engine::Vec2> SceneQueries::getMainPlayerWorldPosition() {
    const auto player = getMainPlayerSo();
    if (!player) return {};
    // Converts from the object layer's coordinates, in which the player's position is given. The
    // view needs no check, since the player came from it.
    return SceneView::instance()->sceneObjectLayer->convertToWorldSpace(player->getPosition());
}

Ptr<MainPetSo> SceneQueries::getMainPetSo() {
    const auto view = SceneView::instance();
    return view ? view->getMainPetSo() : nullptr;
}

// Goes by way of the pet's scene object, so without a view there is no answer here, whatever the
// model knows.
Ptr<PetVo> SceneQueries::getMainPetVo() {
    const auto pet = getMainPetSo();
    return pet ? pet->getVo() : nullptr;
}

Ptr<BaseSo> SceneQueries::getMainPlayerTarget() {
    const auto player = getMainPlayerSo();
    return player ? player->getTargetObject() : nullptr;
}

// Gives the id that the player object holds, without looking for the target itself.
std::string SceneQueries::getMainPlayerTargetId() {
    const auto player = getMainPlayerSo();
    return player ? player->getTargetID() : std::string();
}

Ptr<ActorSo> SceneQueries::getActorSo(const std::string& id, bool includeDied) {
    const auto view = SceneView::instance();
    return view ? view->getActor(id, includeDied) : nullptr;
}

Ptr<ActorVo> SceneQueries::getActorVo(const std::string& id) {
    return SceneModel::get().getActor(id);
}

std::optional<engine::Vec2> SceneQueries::getActorPosition(const std::string& id) {
    // Takes the position from the object in the view and not from the model, so an actor that is
    // not on show has none.
    const auto view = SceneView::instance();
    const auto actor = view ? view->getObject(id, true) : nullptr;
    return actor ? std::optional(actor->getPosition()) : std::nullopt;
}

std::optional<std::int64_t> SceneQueries::getActorHp(const std::string& id) {
    const auto actor = getActorVo(id);
    return actor ? std::optional(actor->getHp()) : std::nullopt;
}

// Builds a new list on each call, so the caller can go through it while players join or leave the
// model. The players in it are the model's own objects, not copies.
std::vector<Ptr<PlayerVo>> SceneQueries::getAllPlayersVoList() {
    std::vector<Ptr<PlayerVo>> players;
    for (const auto& [id, player] : SceneModel::get().getAllPlayers()) players.push_back(player);
    return players;
}

std::vector<Ptr<MonsterVo>> SceneQueries::getAllMonstersVo() {
    std::vector<Ptr<MonsterVo>> monsters;
    for (const auto& [id, monster] : SceneModel::get().getAllMonsters()) monsters.push_back(monster);
    return monsters;
}

Ptr<const MonsterRow> SceneQueries::getMonsterConfig(const std::string& id) {
    const auto monster = SceneModel::get().getMonster(id);
    return monster ? monster->getConfig() : nullptr;
}

Ptr<BaseSo> SceneQueries::getMonsterSoByConfigId(int configId) {
    const auto view = SceneView::instance();
    return view ? view->getMonsterByConfigId(configId) : nullptr;
}

Ptr<BaseSo> SceneQueries::getMonsterByBelongInfo(int key, const std::string& id) {
    const auto view = SceneView::instance();
    return view ? view->getMonsterByBelongInfo(key, id) : nullptr;
}

engine::Vec2 SceneQueries::getOneBossPt() {
    // The first match in the container's order wins: an elite that comes before a boss is
    // returned, whatever their distance from the player.
    for (const auto& [id, monster] : SceneModel::get().getAllMonsters()) {
        const int type = monster->getType();
        if (type == BattleConsts::MONSTER_TYPE_BOSS || type == BattleConsts::MONSTER_TYPE_ELITE) {
            return monster->getPosition();
        }
    }
    // The caller cannot tell this from a monster that stands at the origin.
    return {};
}

Ptr<NpcSo> SceneQueries::getNpcSo(int npcId) {
    const auto view = SceneView::instance();
    return view ? view->getNpc(npcId) : nullptr;
}

std::optional<TalkPoint> SceneQueries::getNpcPosAndRadius(int mapId, int npcId) {
    // An unknown scene or an NPC that is not listed in it both end in an empty answer.
    const auto scene = ConfigManager::getScene(mapId != 0 ? mapId : SceneModel::get().getCurSceneId());
    const auto npc = scene ? ConfigManager::findSceneNpc(*scene, npcId) : nullptr;
    if (!npc) return {};
    // A talk point set for the NPC takes precedence over its own position and radius.
    if (ConfigManager::hasTalkPoint(*npc)) return TalkPoint{ConfigManager::talkPointOf(*npc)};
    // The radius is listed in grid cells and the position is not, so the radius is converted: a
    // radius of 2 becomes twice GRID_LENGTH.
    return TalkPoint{{npc->pos_x, npc->pos_y}, static_cast<double>(npc->radius * BattleConsts::GRID_LENGTH)};
}

Ptr<const SceneInfoVo> SceneQueries::getSceneInfo() {
    return SceneModel::get().getSceneInfo();
}

Ptr<engine::Node> SceneQueries::getTextFlyLayer() {
    const auto view = SceneView::instance();
    return view ? view->textFlyLayer.get() : nullptr;
}

Ptr<CameraControl> SceneQueries::getCameraControl() {
    const auto view = SceneView::instance();
    // Points to the object that the view hands out by reference, so it should be asked for anew
    // and not kept beyond the view.
    return view ? &view->getCameraControl() : nullptr;
}
