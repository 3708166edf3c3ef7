// What the scene model tells its own listeners, and what it tells the whole game.
#pragma once

#include <string>
#include <vector>

#include "platform/base/Ptr.h"
#include "platform/engine/math/Geometry.h"
#include "protocol/SceneRecords.h"

class CollectBuffVo;
class DropVo;
class DynamicNPCVo;
class DynamicPetVo;
class ExitVo;
class JumpPointVo;
class MainPlayerVo;
class MonsterVo;
class NPCVo;
class PetVo;
class PlayerVo;
class RobotVo;
class SceneEffectVo;
class SceneTileVo;
class StatueVo;

/// Fired on the model.
namespace SceneEvent {

struct EnterScene {
    int sceneId = 0;
};

/// Every object has been destroyed, without a removal event.
struct LeaveScene {
    bool relogin = false;
    /// The next scene is drawn on the same map.
    bool keepMap = false;
};

struct ResetScene {};

/// An object is already filed when its arrival is fired, and still filed and live when its removal is.
template <class Vo>
struct About {
    Shared<Vo> vo;
};

struct InitMainPlayer : About<MainPlayerVo> {};
struct InitNPC : About<NPCVo> {};
struct InitExit : About<ExitVo> {};
struct InitJumpPoint : About<JumpPointVo> {};
struct InitSceneEffect : About<SceneEffectVo> {};
struct AddPlayer : About<PlayerVo> {};
struct RemovePlayer : About<PlayerVo> {};
struct AddPet : About<PetVo> {};
struct RemovePet : About<PetVo> {};
struct AddDrop : About<DropVo> {};
struct RemoveDrop : About<DropVo> {};
struct AddMonster : About<MonsterVo> {};
struct AddRobot : About<RobotVo> {};
struct AddGrave : About<MonsterVo> {};
struct AddMonsterOtherType : About<MonsterVo> {};
struct RemoveMonster : About<MonsterVo> {};
struct RemoveMonsterOtherType : About<MonsterVo> {};
struct DieMonster : About<MonsterVo> {};
struct DieMonsterOtherType : About<MonsterVo> {};
struct AddTile : About<SceneTileVo> {};
struct RemoveTile : About<SceneTileVo> {};
struct AddStatue : About<StatueVo> {};
struct AddCollectBuff : About<CollectBuffVo> {};
struct RemoveCollectBuff : About<CollectBuffVo> {};
struct AddDynamicNPC : About<DynamicNPCVo> {};
struct RemoveDynamicNPC : About<DynamicNPCVo> {};
struct AddDynamicPet : About<DynamicPetVo> {};
struct RemoveDynamicPet : About<DynamicPetVo> {};

/// An actor has taken another shape, which an effect should cover.
struct ChangeModel {
    int effect_id = 0;
    engine::Vec2 position;
};

/// The server has refused an exit, which may be tried again.
struct ResetExit {
    int exitId = 0;
};

struct PoisonCircleRefresh {};
struct PoisonCircleRemove {};

}  // namespace SceneEvent

namespace Event {

/// A map has been entered. The old id and type are 0 on the first entry.
struct MapChange {
    int oldMapId = 0;
    int oldMapType = 0;
    int mapId = 0;
    int mapType = 0;
};

/// Follows MapChange at once.
struct MapChangeEnd {
    int oldMapId = 0;
    int sceneId = 0;
};

struct ResetOnHookData {};
struct MainPetCreate {};
struct MainPetRemove {};

// For the radar.
struct UpdateAllPlayerPos {};
struct InitSceneBuffPos {};

struct AddSceneBuffPos {
    std::vector<BuffMonsterPosition> list;
};

struct DeleteSceneBuffPos {
    std::vector<std::string> ids;
};

struct PoisonCircleRefresh {};
struct EnterPoisonArea {};
struct LeavePoisonArea {};

}  // namespace Event
