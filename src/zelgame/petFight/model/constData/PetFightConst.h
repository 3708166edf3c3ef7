// The constants that the turn-based pet battle, the pet core and the pet modes share.
#pragma once

#include <array>

#include "platform/engine/math/Geometry.h"
#include "zelgame/scene/model/consts/ConstMap.h"

namespace PetFightConst {

inline constexpr const char* PetFightViewName = "PetFightView";

/// What kind of fight a replay shows. The first three are also what the server sends as the kind of a stored battle.
namespace FightType {
constexpr int Dungeon = 1;
constexpr int PVP = 2;
constexpr int GuildWar = 3;
constexpr int Report = 4;
constexpr int PetBoss = 5;
constexpr int PetAwaken = 6;
constexpr int Dreamland = 7;
}  // namespace FightType

enum class CampType { Attacker = 1, Defender = 2 };

/// A member's `type`.
namespace ObjectType {
constexpr int Pet = 1;
constexpr int Monster = 2;
}  // namespace ObjectType

/// A skill's `genre` as the battle reads it; 0 is what the pets' normal attacks carry.
namespace SkillType {
constexpr int Normal = 0;
constexpr int Talent = 51;
constexpr int Formation = 52;
}  // namespace SkillType

/// A skill's `dis`, as the pets' normal attacks carry it.
namespace AttackType {
constexpr int Melee = 3;
constexpr int Range = 7;
}  // namespace AttackType

/// The `type` of an entry of a skill's `round_target`.
namespace FormationTargetType {
constexpr int All = 1;
constexpr int Area = 2;
}  // namespace FormationTargetType

/// The formation skills' effects that are placed in their own way.
namespace FormationSkillEffect {
constexpr int TSYD = 72001;
constexpr int LTS = 72002;
constexpr int ZLJ = 72003;
}  // namespace FormationSkillEffect

namespace ZOrders {
constexpr int Effect = 5000;
}  // namespace ZOrders

constexpr int SLOTS = 9;
/// Slots 0 to 8 on the fight area: three columns of three, the front column nearest the middle.
inline constexpr std::array<engine::Vec2, SLOTS> AttackPos{{{440, 380},
                                                            {440, 260},
                                                            {440, 140},  //
                                                            {300, 380},
                                                            {300, 260},
                                                            {300, 140},  //
                                                            {160, 380},
                                                            {160, 260},
                                                            {160, 140}}};
inline constexpr std::array<engine::Vec2, SLOTS> DefendPos{{{840, 380},
                                                            {840, 260},
                                                            {840, 140},  //
                                                            {980, 380},
                                                            {980, 260},
                                                            {980, 140},  //
                                                            {1120, 380},
                                                            {1120, 260},
                                                            {1120, 140}}};

/// How far outside its slot a fighter starts when it walks onto the field.
constexpr float InBattleDistance = 500;

namespace PetMoveSpeed {
constexpr float Rush = 900;
constexpr float Fast = 1800;
}  // namespace PetMoveSpeed

constexpr int FuryMax = 100;
/// On a hurt fighter when the skill names none.
constexpr int HitEffect = 33002;
/// Shown at twice its size.
constexpr int BigHitEffect = 33000;

/// By the pet's `weapon_type`.
inline constexpr auto WeaponAudio = constMap<int, const char*>(
    {{1, "pet_atk_knife"}, {2, "pet_atk_staff"}, {3, "pet_atk_gun"}, {4, "pet_atk_bow"}, {5, "pet_atk_knife"}});

/// Seconds from an action's start to its damage, by the skill's effect, and by the skill itself, which wins.
constexpr double DefaultHurtDelay = 0.3;
inline constexpr auto DelayHurtEffect = constMap<int, double>({{72001, 0.6}, {72002, 0.5}, {72003, 0.7}});
inline constexpr auto DelayHurtSkill = constMap<int, double>({{9001, 0.8}});

/// The normal skill whose projectile shows and flies a moment late.
namespace NormalSkill {
constexpr int Caster = 2002;
}  // namespace NormalSkill

}  // namespace PetFightConst
