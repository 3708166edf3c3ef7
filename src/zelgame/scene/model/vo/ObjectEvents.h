// What a scene value object tells its own listeners.
#pragma once

#include <string>

#include "platform/base/Ptr.h"

class BuffVo;

namespace ObjectEvent {

// Sent after the id and kind are reset, so a listener finds the object already outside the grid.
struct UnRegisterToAoi {};
struct MoveDataChange {};
struct HpChange {};
struct ShieldChange {};
struct ActionFlagChange {};
struct TitleChange {};
// Also sent when a player's change figure is set, though the dress id itself stays the same.
struct DressIDChange {};
struct RideChange {};
struct WingChange {};
struct ArmsChange {};
struct ConvoyPetChange {};
struct ChangeFigureChange {};
struct NameChange {};
struct EvilChange {};
struct PetBodyChange {};
struct PetWeaponChange {};
struct PetNameChange {};
struct FlyPointChange {};
struct LevelChange {};
struct FlyupLevelChange {};
struct FlyupTimesChange {};
struct FightChange {};
struct AvatarChange {};
struct SexChange {};
struct VipChange {};
struct FlyStateChange {};
struct PinkTimeChange {};
struct GuildInfoChange {};
// Sent on each call that sets or removes an owned boss, even if the list ends up the same.
struct BossOwnChange {};
struct ConvoyRobTagChange {};
struct FameTitleChange {};
struct TeamLeaderChange {};
struct ConfigChange {};
// Covers both the task mark and the visibility of an NPC, so a listener has to read both.
struct NPCStatusChange {};
struct PetFightChange {};
struct PetZhuanshenChange {};
struct PetAwakenChange {};
struct PetGodStepChange {};
struct SceneIDChange {};

struct AddBuff {
    Ptr<const BuffVo> buff;
};

/// Empty when the actor has no such buff.
struct UpdateBuff {
    Ptr<const BuffVo> buff;
};

// Carries the id alone, unlike the other two buff events.
struct RemoveBuff {
    int buffId = 0;
};

struct CampChange {
    int oldCamp = 0;
};

struct TankTypeChange {
    bool isMainPlayer = false;
};

// The line travels in the event because the NPC keeps no copy.
struct NPCTalk {
    std::string msg;
};

// The actor's scene object fires these three.
struct EnterHideArea {};
struct InCloakingBuff {};
struct ActorDied {};

}  // namespace ObjectEvent
