// What the game asks the scene controller about the world. Whatever is missing gives an empty answer.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/Ptr.h"
#include "platform/engine/math/Geometry.h"

class ActorSo;
class BaseSo;
class ActorVo;
class CameraControl;
class MainPetSo;
class MainPlayerSo;
class MainPlayerVo;
class MonsterVo;
class NpcSo;
class PetVo;
class PlayerVo;
class SceneInfoVo;
struct MonsterRow;

namespace engine {
class Node;
}

/// Where to stand to talk to an NPC.
struct TalkPoint {
    engine::Vec2 point{};
    double radius = 0;
};

class SceneQueries {
public:
    static Ptr<MainPlayerVo> getMainPlayerVo();
    static Ptr<MainPlayerSo> getMainPlayerSo();
    static std::optional<engine::Vec2> getMainPlayerPosition();
    /// On the screen.
    static std::optional<engine::Vec2> getMainPlayerWorldPosition();
    static Ptr<MainPetSo> getMainPetSo();
    static Ptr<PetVo> getMainPetVo();

    /// An actor, or something to gather.
    static Ptr<BaseSo> getMainPlayerTarget();
    /// Empty for none.
    static std::string getMainPlayerTargetId();

    // Players, monsters and pets.
    static Ptr<ActorSo> getActorSo(const std::string& id, bool includeDied = false);
    static Ptr<ActorVo> getActorVo(const std::string& id);
    /// Also of one that is dying.
    static std::optional<engine::Vec2> getActorPosition(const std::string& id);
    static std::optional<std::int64_t> getActorHp(const std::string& id);
    static std::vector<Ptr<PlayerVo>> getAllPlayersVoList();

    static std::vector<Ptr<MonsterVo>> getAllMonstersVo();
    static Ptr<const MonsterRow> getMonsterConfig(const std::string& id);
    static Ptr<BaseSo> getMonsterSoByConfigId(int configId);
    static Ptr<BaseSo> getMonsterByBelongInfo(int key, const std::string& id);
    /// Of a boss or an elite; the origin when there is none.
    static engine::Vec2 getOneBossPt();

    static Ptr<NpcSo> getNpcSo(int npcId);
    /// A map id of 0 is the current map.
    static std::optional<TalkPoint> getNpcPosAndRadius(int mapId, int npcId);

    static Ptr<const SceneInfoVo> getSceneInfo();
    static Ptr<engine::Node> getTextFlyLayer();
    static Ptr<CameraControl> getCameraControl();
};
