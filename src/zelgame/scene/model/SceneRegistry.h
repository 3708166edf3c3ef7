// Everything that is in the current scene: it makes, files, finds and removes the value objects.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "core/mvc/BaseModel.h"
#include "zelgame/scene/model/SceneModelEvents.h"

class ActorVo;
class MoveableVo;
class ObjectVo;
struct DynamicNPCRecord;
struct DynamicPetRecord;

/// Without a scene every add is ignored; so is the add of an id that is present, and the removal of one that is not.
class SceneRegistry : public BaseModel {
public:
    template <class Vo, class Key = std::string>
    using Objects = std::unordered_map<Key, Shared<Vo>>;

    Shared<ObjectVo> getObjectByAoiID(int aoiId) const;
    /// Also between scenes.
    Shared<MainPlayerVo> getMainPlayer() const { return _mainPlayer; }
    /// A player, a monster or a pet.
    Shared<ActorVo> getActor(const std::string& id) const;
    Shared<PlayerVo> getPlayer(const std::string& id) const { return find(_objects.player, id); }
    Shared<PetVo> getPet(const std::string& id) const { return find(_objects.pet, id); }
    Shared<MonsterVo> getMonster(const std::string& id) const { return find(_objects.monster, id); }
    Shared<MonsterVo> getMonsterByBelongInfo(const BelongInfo& owner) const;
    Shared<MonsterVo> getMonsterByConfigId(int configId) const;
    Shared<NPCVo> getNpc(int npcId) const { return find(_objects.npc, npcId); }
    Shared<DynamicNPCVo> getDynamicNPC(const std::string& id) const { return find(_objects.dynamicNpc, id); }
    Shared<DynamicPetVo> getDynamicPet(const std::string& id) const { return find(_objects.dynamicPet, id); }

    /// The main player too.
    const Objects<PlayerVo>& getAllPlayers() const { return _objects.player; }
    const Objects<PetVo>& getAllPets() const { return _objects.pet; }
    const Objects<MonsterVo>& getAllMonsters() const { return _objects.monster; }
    const Objects<NPCVo, int>& getAllNpcs() const { return _objects.npc; }
    const Objects<ExitVo, int>& getAllExits() const { return _objects.exits; }
    const Objects<StatueVo, int>& getAllStatue() const { return _objects.statue; }
    const Objects<CollectBuffVo, int>& getAllCollectBuffs() const { return _objects.dropBuff; }
    /// The grid handles of the monsters, then of the pets, then of the players.
    std::vector<int> getAllAoiList() const;

    void setMainPlayerData(const PlayerBaseData& data);

    void addPlayer(const MapPlayerRecord& record);
    void addPlayerList(const std::vector<MapPlayerRecord>& records);
    /// Never the main player.
    void removePlayer(const std::string& id);
    void removePlayerList(const std::vector<std::string>& ids);

    void addPet(const MapPetRecord& record);
    void addPetList(const std::vector<MapPetRecord>& records);
    void removePet(const std::string& id);
    void removePetList(const std::vector<std::string>& ids);

    void addMonster(MapMonsterRecord record);
    void addMonsterList(const std::vector<MapMonsterRecord>& records);
    void removeMonster(const std::string& id);
    void removeMonsterList(const std::vector<std::string>& ids);
    void dieMonster(const std::string& id);
    /// A monster that is not here yet takes the template when it arrives in this scene.
    void changeMonsterModel(const std::string& id, int configId, int effectId);

    void addDrop(const MapDropRecord& record);
    void addDropList(const std::vector<MapDropRecord>& records);
    void removeDrop(const std::string& id, const std::string& pickerId);
    void removeDropList(const std::vector<RemovedDrop>& drops);
    /// Only a drop's first appearance in a scene is shown falling.
    bool getDropNeedAnimation(const std::string& id) const;
    /// Of those that the main player may pick up now, unless it is more than a screen away.
    Shared<DropVo> getNearestDropVo() const;

    void addTileList(const std::vector<MapTileRecord>& records);
    void removeTileList(const std::vector<std::string>& ids);
    void addStatueList(const std::vector<StatueRecord>& records);
    void addCollectBuff(const CollectBuffRecord& record);
    void removeCollectBuff(int buffId, engine::Vec2 position);

    // A figure of the client's own takes the place of one with the same string id.
    void addDynamicNPC(const DynamicNPCRecord& record);
    void removeDynamicNPC(const std::string& id);
    void removeAllDynamicNPC();
    void addDynamicPet(const DynamicPetRecord& record);
    void removeDynamicPet(const std::string& id);
    void removeAllDynamicPet();

protected:
    struct ObjectTable {
        Objects<ObjectVo, int> all;
        Objects<PlayerVo> player;
        Objects<MonsterVo> monster;
        Objects<PetVo> pet;
        Objects<DropVo> drop;
        Objects<SceneTileVo> tiles;
        Objects<StatueVo, int> statue;
        Objects<CollectBuffVo, int> dropBuff;
        Objects<DynamicNPCVo> dynamicNpc;
        Objects<DynamicPetVo> dynamicPet;
        Objects<NPCVo, int> npc;
        Objects<ExitVo, int> exits;
        Objects<JumpPointVo, int> jumpPoints;
    };

    /// Sets the area-of-interest grid up for a map of that size.
    void initAoiManager(int width, int height);
    bool hasGrid() const { return _hasGrid; }
    /// Puts the main player into the grid, unless it is there or there is none.
    void registerMainPlayer();
    void fileByHandle(const Shared<ObjectVo>& vo);
    /// Tells the grid of those that have moved.
    void updateAoiPositions();
    void destroyAllObjects();
    /// Empties the tables and frees the grid.
    void initObjectTable();
    /// What was noted about drops and monsters of the last scene.
    void forgetSightings();

    ObjectTable _objects;
    Shared<MainPlayerVo> _mainPlayer;

private:
    template <class Vo, class Key>
    static Shared<Vo> find(const Objects<Vo, Key>& objects, const Key& key) {
        const auto found = objects.find(key);
        return found == objects.end() ? nullptr : found->second;
    }
    template <class Arrival, class Vo, class Key>
    void add(Objects<Vo, Key>& objects, const Key& key, const Shared<Vo>& vo);
    template <class Removal, class Vo, class Key>
    void remove(Objects<Vo, Key>& objects, Key key);
    void announceMonster(const Shared<MonsterVo>& monster);

    bool _hasGrid = false;
    std::vector<Shared<MoveableVo>> _moved;
    /// How often each drop has come into view.
    std::unordered_map<std::string, int> _dropedDic;
    std::unordered_map<std::string, int> _changeConfigMonsterDic;
};
