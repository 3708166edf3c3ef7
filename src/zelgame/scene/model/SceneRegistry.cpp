/*
 * Files the scene's objects twice, in a map for their kind and by grid handle in `all`, and tells
 * listeners as they come and go. Server records enter through the add methods, which build an
 * object, file it and only then dispatch its event. `_hasGrid` gates these additions:
 * initAoiManager opens it and destroyAllObjects shuts it. Leaving a scene takes destroyAllObjects
 * first and initObjectTable after it, since the latter only empties the maps and ends the grid.
 * The main player is also held in `_mainPlayer`, apart from the maps.
 */
#include "zelgame/scene/model/SceneRegistry.h"

#include <cmath>

#include "core/managers/AoiManager.h"
#include "platform/base/Guard.h"
#include "platform/base/Log.h"
#include "platform/base/Numbers.h"
#include "schema/item_data.h"
#include "zelgame/scene/model/SceneTables.h"
#include "zelgame/scene/model/consts/BattleConsts.h"
#include "zelgame/scene/model/consts/SceneConsts.h"
#include "zelgame/scene/model/vo/CollectBuffVo.h"
#include "zelgame/scene/model/vo/DropVo.h"
#include "zelgame/scene/model/vo/DynamicNPCVo.h"
#include "zelgame/scene/model/vo/MainPlayerVo.h"
#include "zelgame/scene/model/vo/PetVo.h"
#include "zelgame/scene/model/vo/RobotVo.h"
#include "zelgame/scene/model/vo/SceneTileVo.h"
#include "zelgame/scene/model/vo/StatueVo.h"

namespace {

/// How far from the main player, along each axis, a drop is still worth walking to.
constexpr engine::Size DROP_REACH{1280, 720};

// Copies the keys so that a caller can remove entries as it goes; erasing from the map inside a
// loop over it would invalidate the loop's iterator.
template <class Map>
std::vector<typename Map::key_type> keysOf(const Map& map) {
    std::vector<typename Map::key_type> keys;
    for (const auto& [key, value] : map) keys.push_back(key);
    return keys;
}

Shared<MonsterVo> makeMonsterVo(const MapMonsterRecord& record) {
    if (record.type == BattleConsts::MONSTER_TYPE_ROBOT) return makeShared<RobotVo>(record);
    if (record.type == BattleConsts::MONSTER_TYPE_AREAWAR_TOWER) return makeShared<TowerVo>(record);
    return makeShared<MonsterVo>(record);
}

}  // namespace

// Overwrites an entry with the same key without destroying the old object, so callers first skip a
// duplicate or remove the old one.
template <class Arrival, class Vo, class Key>
void SceneRegistry::add(Objects<Vo, Key>& objects, const Key& key, const Shared<Vo>& vo) {
    fileByHandle(vo);
    objects[key] = vo;
    dispatchEvent(Arrival{{vo}});
}

// The key is a copy, since it may be the object's own and a listener may remove the object too.
template <class Removal, class Vo, class Key>
void SceneRegistry::remove(Objects<Vo, Key>& objects, Key key) {
    // This reference keeps the object alive after both maps have let go of it, until destroy has
    // run.
    const Shared<Vo> vo = find(objects, key);
    if (!vo) return;
    guarded([&] { dispatchEvent(Removal{{vo}}); });
    // A listener may have filed a new object under the same key during the dispatch. Then find
    // returns that one, and it stays.
    if (find(objects, key) == vo) objects.erase(key);
    _objects.all.erase(vo->getAoiObjID());
    vo->destroy();
}

void SceneRegistry::fileByHandle(const Shared<ObjectVo>& vo) {
    _objects.all[vo->getAoiObjID()] = vo;
}

Shared<ObjectVo> SceneRegistry::getObjectByAoiID(int aoiId) const {
    return find(_objects.all, aoiId);
}

// The first match wins, in the order player, monster, pet. The main player is found too, once he
// is registered; an unknown id gives null.
Shared<ActorVo> SceneRegistry::getActor(const std::string& id) const {
    if (auto player = getPlayer(id)) return player;
    if (auto monster = getMonster(id)) return monster;
    return getPet(id);
}

Shared<MonsterVo> SceneRegistry::getMonsterByBelongInfo(const BelongInfo& owner) const {
    for (const auto& [id, monster] : _objects.monster) {
        if (monster->getBelongInfo() == owner) return monster;
    }
    return nullptr;
}

// Several monsters can share a config id; the first in the map's order is returned.
Shared<MonsterVo> SceneRegistry::getMonsterByConfigId(int configId) const {
    for (const auto& [id, monster] : _objects.monster) {
        if (monster->getConfigID() == configId) return monster;
    }
    return nullptr;
}

// Covers monsters, pets and players, the main player among them, but not drops, tiles, statues or
// the dynamic kinds.
std::vector<int> SceneRegistry::getAllAoiList() const {
    std::vector<int> handles;
    const auto append = [&handles](const auto& objects) {
        for (const auto& [id, vo] : objects) handles.push_back(vo->getAoiObjID());
    };
    append(_objects.monster);
    append(_objects.pet);
    append(_objects.player);
    return handles;
}

void SceneRegistry::setMainPlayerData(const PlayerBaseData& data) {
    // An existing object is updated in place, so references held elsewhere stay good.
    if (_mainPlayer) {
        _mainPlayer->setMainPlayerData(data);
    } else {
        _mainPlayer = makeShared<MainPlayerVo>(data);
    }
    registerMainPlayer();
}

void SceneRegistry::registerMainPlayer() {
    // The grid and the player's data can come in either order: the call does nothing until both
    // are there, and nothing again once he is registered.
    if (!_hasGrid || !_mainPlayer || _mainPlayer->isRegisterToAoi()) return;
    // Comes before fileByHandle, which files him under his grid handle.
    _mainPlayer->registerManually();
    fileByHandle(_mainPlayer);
    _objects.player[_mainPlayer->getId()] = _mainPlayer;
    dispatchEvent(SceneEvent::InitMainPlayer{{_mainPlayer}});
}

void SceneRegistry::addPlayer(const MapPlayerRecord& record) {
    // The main player is in the same map, so a record with his id does not create a second object
    // for him.
    if (!_hasGrid || getPlayer(record.id)) return;
    add<SceneEvent::AddPlayer>(_objects.player, record.id, makeShared<PlayerVo>(record));
}

void SceneRegistry::addPlayerList(const std::vector<MapPlayerRecord>& records) {
    for (const auto& record : records) addPlayer(record);
}

void SceneRegistry::removePlayer(const std::string& id) {
    // The main player is not removed this way. With an unknown id and no main player yet, both
    // sides are null and nothing happens either.
    if (getPlayer(id) != _mainPlayer) remove<SceneEvent::RemovePlayer>(_objects.player, id);
}

void SceneRegistry::removePlayerList(const std::vector<std::string>& ids) {
    for (const auto& id : ids) removePlayer(id);
}

void SceneRegistry::addPet(const MapPetRecord& record) {
    if (!_hasGrid || getPet(record.id)) return;
    add<SceneEvent::AddPet>(_objects.pet, record.id, makeShared<PetVo>(record));
}

void SceneRegistry::addPetList(const std::vector<MapPetRecord>& records) {
    for (const auto& record : records) addPet(record);
}

void SceneRegistry::removePet(const std::string& id) {
    remove<SceneEvent::RemovePet>(_objects.pet, id);
}

void SceneRegistry::removePetList(const std::vector<std::string>& ids) {
    for (const auto& id : ids) removePet(id);
}

// Takes the record by value because a waiting model change may replace its tid.
void SceneRegistry::addMonster(MapMonsterRecord record) {
    if (!_hasGrid || record.hp <= 0 || getMonster(record.id)) return;
    // The change may have come before the monster: if 205 waits for this id and the record says
    // 101, the monster is built as 205. Extracting the entry makes it apply once.
    if (const auto waiting = _changeConfigMonsterDic.extract(record.id)) record.tid = waiting.mapped();
    if (!ConfigManager::findMonster(record.tid)) return;
    if (record.type == BattleConsts::MONSTER_TYPE_COLLECT && MonsterVo::isCollectedByMainPlayer(record.collected_ids)) {
        return;
    }
    const Shared<MonsterVo> monster = makeMonsterVo(record);
    // Files by hand instead of through `add`, because the arrival event depends on the monster and
    // is chosen in announceMonster.
    fileByHandle(monster);
    _objects.monster[record.id] = monster;
    announceMonster(monster);
}

// Fires exactly one event. The order of the tests matters: a grave is announced as a grave
// whatever the later tests would say, and a robot only gets its own event if it is not of the
// other type.
void SceneRegistry::announceMonster(const Shared<MonsterVo>& monster) {
    if (monster->getType() == BattleConsts::MONSTER_TYPE_GRAVE) {
        dispatchEvent(SceneEvent::AddGrave{{monster}});
    } else if (monster->isMonsterOtherType()) {
        dispatchEvent(SceneEvent::AddMonsterOtherType{{monster}});
    } else if (const auto robot = monster.as<RobotVo>()) {
        dispatchEvent(SceneEvent::AddRobot{{robot}});
    } else {
        dispatchEvent(SceneEvent::AddMonster{{monster}});
    }
}

void SceneRegistry::addMonsterList(const std::vector<MapMonsterRecord>& records) {
    for (const auto& record : records) addMonster(record);
}

// Robots and graves have no removal event of their own; isMonsterOtherType alone decides. An
// unknown id falls to the second branch, where `remove` returns without an event.
void SceneRegistry::removeMonster(const std::string& id) {
    if (const auto monster = getMonster(id); monster && monster->isMonsterOtherType()) {
        remove<SceneEvent::RemoveMonsterOtherType>(_objects.monster, id);
    } else {
        remove<SceneEvent::RemoveMonster>(_objects.monster, id);
    }
}

void SceneRegistry::removeMonsterList(const std::vector<std::string>& ids) {
    for (const auto& id : ids) removeMonster(id);
}

// Differs from removeMonster only in the event. The object is destroyed once the dispatch is over,
// so a listener that shows the death must take what it needs from it during the event.
void SceneRegistry::dieMonster(const std::string& id) {
    if (const auto monster = getMonster(id); monster && monster->isMonsterOtherType()) {
        remove<SceneEvent::DieMonsterOtherType>(_objects.monster, id);
    } else {
        remove<SceneEvent::DieMonster>(_objects.monster, id);
    }
}

void SceneRegistry::changeMonsterModel(const std::string& id, int configId, int effectId) {
    const auto actor = getActor(id);
    if (!actor) {
        // Kept for addMonster; a later change for the same id replaces this one. An id that
        // belongs to a player or a pet is ignored.
        _changeConfigMonsterDic[id] = configId;
    } else if (const auto monster = actor.as<MonsterVo>()) {
        monster->setConfigID(configId);
        if (effectId > 0) dispatchEvent(SceneEvent::ChangeModel{effectId, monster->getPosition()});
    }
}

void SceneRegistry::addDrop(const MapDropRecord& record) {
    if (!_hasGrid || _objects.drop.contains(record.id)) return;
    const auto item = ConfigManager::getItemData(record.tid);
    if (!item) return log_error_once("Can not find the item of a drop . id : {}", record.tid);
    // The monster may already be gone, in which case the drop gets a default position as its
    // source.
    const auto source = getActor(record.mon_id);
    const DropLook look{item->name, item->defaultcolor, item->drop_effect, item->drop_type};
    // Counted before the arrival is dispatched, so that getDropNeedAnimation already includes this
    // sighting: the first gives 1 and animates, a second gives 2 and does not.
    ++_dropedDic[record.id];
    add<SceneEvent::AddDrop>(_objects.drop, record.id,
                             makeShared<DropVo>(record, look, source ? source->getPosition() : engine::Vec2()));
}

void SceneRegistry::addDropList(const std::vector<MapDropRecord>& records) {
    for (const auto& record : records) addDrop(record);
}

void SceneRegistry::removeDrop(const std::string& id, const std::string& pickerId) {
    // Set before the removal, so that listeners to RemoveDrop can read from the drop who took it.
    if (const auto drop = find(_objects.drop, id)) drop->setOwnerId(pickerId);
    remove<SceneEvent::RemoveDrop>(_objects.drop, id);
}

void SceneRegistry::removeDropList(const std::vector<RemovedDrop>& drops) {
    for (const RemovedDrop& drop : drops) removeDrop(drop.id, drop.player_id);
}

bool SceneRegistry::getDropNeedAnimation(const std::string& id) const {
    const auto sightings = findIn(_dropedDic, id);
    return !sightings || *sightings <= 1;
}

Shared<DropVo> SceneRegistry::getNearestDropVo() const {
    if (!_mainPlayer) return nullptr;
    Shared<DropVo> nearest;
    engine::Size nearestGap;
    for (const auto& [id, drop] : _objects.drop) {
        const engine::Vec2 offset = drop->getPosition() - _mainPlayer->getPosition();
        const engine::Size gap{std::abs(offset.x), std::abs(offset.y)};
        // Nearness is the sum of both gaps, not the straight line: gaps of 900 and 0 beat 500 and
        // 500. A drop that fails the lock test below does not become the one to beat.
        const bool isNearer = !nearest || gap.width + gap.height < nearestGap.width + nearestGap.height;
        if (!isNearer || !drop->isNotLockTime()) continue;
        nearest = drop;
        nearestGap = gap;
    }
    // Each axis is checked by itself. Without a candidate `nearest` is null, so either branch
    // gives null.
    return nearestGap.width <= DROP_REACH.width && nearestGap.height <= DROP_REACH.height ? nearest : nullptr;
}

void SceneRegistry::addTileList(const std::vector<MapTileRecord>& records) {
    for (const MapTileRecord& record : records) {
        if (!_hasGrid || _objects.tiles.contains(record.id)) continue;
        add<SceneEvent::AddTile>(_objects.tiles, record.id, makeShared<SceneTileVo>(record));
    }
}

void SceneRegistry::removeTileList(const std::vector<std::string>& ids) {
    for (const auto& id : ids) remove<SceneEvent::RemoveTile>(_objects.tiles, id);
}

void SceneRegistry::addStatueList(const std::vector<StatueRecord>& records) {
    for (const StatueRecord& record : records) {
        if (!_hasGrid || _objects.statue.contains(record.statueId)) continue;
        add<SceneEvent::AddStatue>(_objects.statue, record.statueId, makeShared<StatueVo>(record));
    }
}

void SceneRegistry::addCollectBuff(const CollectBuffRecord& record) {
    if (!_hasGrid) return;
    const auto buff = makeShared<CollectBuffVo>(record);
    // Filed by grid handle, so buffs with the same buff id can lie on the map together. That is
    // why removeCollectBuff searches by id and position.
    add<SceneEvent::AddCollectBuff>(_objects.dropBuff, buff->getAoiObjID(), buff);
}

void SceneRegistry::removeCollectBuff(int buffId, engine::Vec2 position) {
    for (const auto& [handle, buff] : _objects.dropBuff) {
        if (buff->getBuffId() != buffId || buff->getPosition() != position) continue;
        // Returns at once, since the removal erases the entry that the loop stands on.
        return remove<SceneEvent::RemoveCollectBuff>(_objects.dropBuff, handle);
    }
}

void SceneRegistry::addDynamicNPC(const DynamicNPCRecord& record) {
    if (!_hasGrid) return;
    // A known id is replaced rather than skipped: listeners get the removal of the old one, then
    // the arrival of the new.
    removeDynamicNPC(record.dynamicStrId);
    add<SceneEvent::AddDynamicNPC>(_objects.dynamicNpc, record.dynamicStrId, makeShared<DynamicNPCVo>(record));
}

void SceneRegistry::removeDynamicNPC(const std::string& id) {
    remove<SceneEvent::RemoveDynamicNPC>(_objects.dynamicNpc, id);
}

void SceneRegistry::removeAllDynamicNPC() {
    for (const auto& id : keysOf(_objects.dynamicNpc)) removeDynamicNPC(id);
}

void SceneRegistry::addDynamicPet(const DynamicPetRecord& record) {
    if (!_hasGrid) return;
    removeDynamicPet(record.dynamic_id);
    add<SceneEvent::AddDynamicPet>(_objects.dynamicPet, record.dynamic_id, makeShared<DynamicPetVo>(record));
}

void SceneRegistry::removeDynamicPet(const std::string& id) {
    remove<SceneEvent::RemoveDynamicPet>(_objects.dynamicPet, id);
}

void SceneRegistry::removeAllDynamicPet() {
    for (const auto& id : keysOf(_objects.dynamicPet)) removeDynamicPet(id);
}

void SceneRegistry::initAoiManager(int width, int height) {
    constexpr double CELL = SceneConsts::AoiGridSize;
    // Rounded up so that the cells cover the whole map: with cells of 100, a width of 1050 needs
    // 11 columns. CELL is a double, which keeps the division from truncating.
    AoiManager::get().initiailze(ceilToInt(width / CELL), ceilToInt(height / CELL), CELL);
    _hasGrid = true;
}

void SceneRegistry::updateAoiPositions() {
    // Gathered first: the grid's watchers may add and remove objects.
    _moved.clear();
    // Only the four kinds passed below are checked for a stale grid position.
    const auto gather = [this](const auto& objects) {
        for (const auto& [id, vo] : objects) {
            if (vo->isAoiPosStale()) _moved.emplace_back(vo);
        }
    };
    gather(_objects.player);
    gather(_objects.monster);
    gather(_objects.pet);
    gather(_objects.dynamicPet);
    for (const auto& vo : _moved) vo->update();
}

void SceneRegistry::destroyAllObjects() {
    // Shut first, so that nothing reacting to a destruction can add an object to the scene being
    // torn down.
    _hasGrid = false;
    // Loops over a copy, which stays valid if a destruction changes the table and holds the
    // objects until the end.
    const auto objects = _objects.all;
    for (const auto& [handle, vo] : objects) guarded([&doomed = *vo] { doomed.destroy(); });
}

void SceneRegistry::initObjectTable() {
    _objects = {};
    AoiManager::get().finailize();
}

// Separate from initObjectTable, so the counts can outlast a change of tables. Afterwards a drop
// seen before counts as new, and model changes still waiting for their monster are lost.
void SceneRegistry::forgetSightings() {
    _dropedDic.clear();
    _changeConfigMonsterDic.clear();
}
