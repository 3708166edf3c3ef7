// The scene view's objects: one for each value object of the model, drawn while the watcher sees it.
#pragma once

#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/base/Owner.h"
#include "platform/base/Ptr.h"

class ActorSo;
class BaseSo;
class DropVo;
class DynamicNPCSo;
class BasePetSo;
class DynamicPetSo;
class MainPetSo;
class MainPlayerSo;
class MonsterSo;
class MonsterVo;
class NpcSo;
class ObjectVo;
class PetSo;
class RobotSo;
class PetVo;
class PlayerSo;
class SceneView;

/// What a getter gives is valid to the end of the frame; keep a `Weak` for longer.
class SceneObjects {
public:
    /// By area-of-interest id.
    using Table = std::map<int, Shared<BaseSo>>;

    Ptr<MainPlayerSo> mainPlayerSo;
    Ptr<MainPetSo> mainPetSo;

    /// A player, monster or pet that acts; not a grave or what is gathered, which only `getObject` finds by their ids.
    Ptr<ActorSo> getActor(const std::string& id, bool includeDied = false) const;
    Ptr<BaseSo> getObject(const std::string& id, bool includeDied = false) const;
    Ptr<BaseSo> getActorByAoiid(int aoiId) const;
    Ptr<PlayerSo> getPlayer(const std::string& id) const;
    Ptr<PetSo> getPet(const std::string& id) const;
    /// These three also find robots, graves, towers and what can be gathered or touched.
    Ptr<BaseSo> getMonster(const std::string& id) const;
    Ptr<BaseSo> getMonsterByConfigId(int configId) const;
    Ptr<BaseSo> getMonsterByBelongInfo(int key, const std::string& id) const;
    Ptr<NpcSo> getNpc(int npcId) const;
    Ptr<DynamicNPCSo> getDynamicNPC(const std::string& id) const;
    Ptr<DynamicPetSo> getDynamicPet(const std::string& id) const;
    /// With the main player.
    std::vector<Ptr<PlayerSo>> getAllPlayers() const;
    std::vector<Ptr<PetSo>> getAllPets() const;
    /// The companions of players and those that a call brings out for a while.
    std::vector<Ptr<BasePetSo>> getAllCompanions() const;
    std::vector<Ptr<RobotSo>> getAllRobots() const;
    std::vector<Ptr<NpcSo>> getAllNpcs() const;
    /// With towers and what can be gathered or touched.
    std::vector<Ptr<MonsterSo>> getAllMonsters() const;
    /// The bodies that lie where they fell until they fade.
    std::vector<Ptr<BaseSo>> getAllFallen() const;
    /// The loot on the ground.
    std::vector<Ptr<BaseSo>> getAllLoot() const;
    Ptr<MainPlayerSo> getMainPlayer() const { return mainPlayerSo; }
    Ptr<MainPetSo> getMainPetSo() const { return mainPetSo; }
    /// All but the drops and the dying.
    const Table& getAllSo() const { return _sceneObjects; }
    const Table& getAllDrops() const { return _dropSceneObjects; }

    void createRenderObjectInScene(BaseSo& object);
    void addSceneDrop(const Shared<DropVo>& vo);
    void flySceneDropToOwner(int aoiId, ActorSo& owner);
    void removeSceneDrop(int aoiId);

    void refreshTeamer(const std::vector<std::string>& memberIds);
    void onMainPlayerCampChange();
    void refreshMainPlayHideArea();

    void onEnterView(const std::vector<int>& aoiIds);
    void onLeaveView(const std::vector<int>& aoiIds);

protected:
    explicit SceneObjects(SceneView& view);
    ~SceneObjects();

    void listenToObjects();
    void updateDelayEnterObjects();
    void updateEveryFrameObjects(double dt);
    void updateSecondFrameObjects(double dt);
    /// Frees those that have ended since the last call.
    void freeEndedObjects();
    void destroyAllObjects();

    enum class Cadence { Never, EveryFrame, SecondFrame };
    void addObject(const Shared<BaseSo>& object, Cadence cadence);

private:
    template <class Arrival, class So>
    void addOn(Cadence cadence);
    template <class... Events>
    void removeOn();
    void addPet(const Shared<PetVo>& vo);
    Shared<BaseSo> takeLiving(int aoiId);
    void end(const Shared<BaseSo>& object);
    bool isAlwaysDrawn(const BaseSo& object) const;
    void updateAll(const Table& table, double dt);
    void resetExit(int exitId);
    template <class So = BaseSo>
    Ptr<So> objectOf(Ptr<const ObjectVo> vo) const;

    Ptr<BaseSo> markDying(int aoiId);
    void onDieMonster(const MonsterVo& vo);
    void onDieMonsterOtherType(const MonsterVo& vo);
    void fall(BaseSo& body, int aoiId, double lieTime);
    void removeBody(int aoiId);

    SceneView& _view;
    Table _sceneObjects;
    Table _update1FrameObject;
    Table _update2FrameObject;
    Table _diedSceneObjects;
    std::unordered_map<std::string, Ptr<BaseSo>> _diedSceneObjectsInActorId;
    Table _dropSceneObjects;
    /// Seen by the watcher before their objects were made; the newest last.
    std::vector<int> _delayEnterAoiIds;
    std::vector<Shared<BaseSo>> _ended;
    /// The objects of the pass under way, so that any may come or go meanwhile.
    std::vector<Ptr<BaseSo>> _pass;
};
