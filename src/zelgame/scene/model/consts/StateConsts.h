// The states and actions of actors, and the numbers of their motion. Lengths are pixels and times seconds.
#pragma once

#include <span>

#include "core/utils/Directions.h"
#include "platform/engine/math/Geometry.h"
#include "protocol/MoveType.h"
#include "zelgame/scene/model/consts/ConstMap.h"

enum class States {
    None = -1,
    Idle = 1,
    Move,
    Jump,
    Attack,
    Fly,
    Rush,
    FreeAttack,
    Dizzy,
    Died,
    Hited,
    BeatBack,
    BeatFly,
    FakeAnimation,
    ChangeMapUp,
    ChangeMapDown,
    FlyIntoMap,
    Gather,
    JumpPoint,
    FlyShoe,
};

/// Player records carry these numbers.
enum class MountStates { None = -1, Down = 0, Up = 1, Stand = 2 };

enum class PetAIStates {
    None = -1,
    Idle = 1,
    Follow,
    Fight,
    FightOnce,
    FastFollow,
    LockTarget,
    PetFlyHide,
    PetFlyShow,
};

enum class ParallelStates { None = -1, XPPetCall = 1 };

/// The numbers name the animation files. Mounts use none from 21 to 29, which name their front halves.
enum class Actions {
    None = 0,
    Stand = 1,
    Move,
    Stand2,  ///< without a weapon
    Move2,
    RideStand,
    RideMove,
    Jump1,
    Hurt,
    Die,
    Atk1 = 11,
    Atk2,
    Atk3,
    Atk4,
    Atk5,
    FreeAttack1,
    SkillStart1,
    SkillStart2,
    StandAtt1 = 20,  ///< the attacks on foot
    StandAtt2,
    StandAtt3,
    StandAtt4,
    StandAtt5,
    Jump2 = 31,
    Jump3,
};

enum class KnifeLightType { Player = 1, PlayerStand, PetKinfe, Gun, godPetKnife };

enum class ChangeMapFlyType { None, FlyUpAndDown };

namespace StateConsts {

/// The `sub_type` of a controlling buff.
enum BuffControllerType { Dozzy = 1, ForbidSkill, ForbidMove, ForbidJump };

/// What an attack action's number grows by on foot.
constexpr int STAND_ATTACK_OFFSET = 9;

/// By the action keys of skill and monster rows; key 1 is the default.
inline constexpr auto AtkActions = constMap<int, Actions>({{1, Actions::Atk1},
                                                           {2, Actions::Atk2},
                                                           {3, Actions::Atk3},
                                                           {4, Actions::Atk4},
                                                           {5, Actions::Atk5},
                                                           {6, Actions::SkillStart1},
                                                           {7, Actions::SkillStart2}});

/// The play time of each of a skill's actions; 0 leaves it at its own speed.
using ActionTimes = std::array<double, 3>;
inline constexpr auto AtkActionsTime = constMap<int, ActionTimes>({{7, {1.1}}, {14, {1.0}}});

inline constexpr auto FRONT_ATTACK_POINT = constMap<Directions, engine::Vec2>({
    {Directions::Up, {0, 80}},
    {Directions::RightUp, {70, 50}},
    {Directions::Right, {100, 0}},
    {Directions::RightDown, {70, -50}},
    {Directions::Down, {0, -80}},
    {Directions::LeftDown, {-70, -50}},
    {Directions::Left, {-100, 0}},
    {Directions::LeftUp, {-70, 50}},
});

// By the id of the skill that hit.
inline constexpr auto MonsterHurtActionTime = constMap<int, double>({{6, 0.2}, {13, 0.2}});
inline constexpr auto MonsterDeadNoFlyHeight = constSet<int>({5, 12});
inline constexpr auto SkillHurtCount = constMap<int, int>({{6, 3}, {13, 3}});
inline constexpr auto MonsterDeadFlyDelayTime = constMap<int, double>({{7, 0.3}, {14, 0.3}});

/// An action that is put together from stretches of others.
struct ActionMerge {
    struct Stretch {
        Actions action;
        int startFrame;
        int endFrame;
    };

    std::span<const Stretch> actions;
    Actions default_ = Actions::Stand;
};
inline constexpr ConstMap<Actions, ActionMerge, 0> ActionMergeParams{};

constexpr double JumpSpeed = 700;
constexpr double JumpHeight = 120;
constexpr double JumpHeight2 = 130;
constexpr double MinJumpTime = 0.5;
/// Added to the walking speed.
constexpr double FlySpeed = 600;
constexpr double JumpRideTime = 0.3;
constexpr double BlackHoleY = 160;
constexpr double BeatFlyDistance = 220;
constexpr double GhostOffsetTime = 0.05;
constexpr double MainPlayNormalSkillSendMinTime = 0.3;
constexpr double PetFollowDis = 120;

constexpr int GatherSkillID = 900;
constexpr int GatherSavePetSkillID = 901;
constexpr int CallBossSKillID = 902;

constexpr double WingOffsetY_RideUp = 0;
constexpr double TitleOffsetY_RideUp = 0;
constexpr double BuffOffsetY_RideUp = 0;
constexpr double TitleOffsetY_InSwim = -50;
constexpr double TitleJumpHeight_InSwim = 50;

}  // namespace StateConsts
