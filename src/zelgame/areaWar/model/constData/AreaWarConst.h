// The camps of the territory war and how they are shown.
#pragma once

#include <array>

#include "platform/engine/math/Color.h"
#include "platform/engine/math/Geometry.h"

namespace AreaWarConst {

enum Camp : int { Neutral = 0, One = 1, Other = 2 };

/// The guild master's gift as the server reports it.
enum class MasterGiftState : int { Normal = 0, Get = 1 };
/// The `type` of a territory.
enum class AreaType : int { Normal = 1, NoMaster = 2 };
enum class AreaState : int { Empty = 0, Station = 1, Occupy = 2, Fight = 3 };
/// The `type` of a war building.
enum BuildType : int { Tower = 1, Flag = 2, Totem = 3 };
/// 0 is no tank.
enum TankType : int { Atk = 1, Def = 2 };
/// Keys of the camps' shared values.
enum class SceneKey : int { TotalScore = 1, FlagHp = 2, TotemHp = 3, PlayerCount = 4 };
/// Keys of the player's own values.
enum class ValueKey : int { DestroyK = 2, Resource = 3, Score = 4, TankLv = 5, TotemBelong = 6 };

/// The tank exchange NPC of each camp.
namespace NpcID {
constexpr int One = 9003001;
constexpr int Other = 9003002;
}  // namespace NpcID

/// Where each camp's players fight by default.
inline constexpr engine::Vec2 ON_HOOK_POS_ONE{1135, 4542};
inline constexpr engine::Vec2 ON_HOOK_POS_OTHER{8024, 917};

// Award rows shown in the windows.
constexpr int AWARD_ID_CHEER = 9300001;
constexpr int AWARD_ID_CHEER_WIN = 9300002;
/// The occupation award of territory i, at position i - 1.
inline constexpr std::array OCCUPY_AWARD_SHOW{9300003, 9300006, 9300007, 9300008, 9300009, 9300010,
                                              9300011, 9300012, 9300013, 9300014, 9300015};
constexpr int SCORE_AWARD_SHOW = 9300004;

/// Territories open for stationing this long before a war starts.
constexpr int StationBeforeSecond = 1800;

/// A tank row's key is type × this + level; a gift award's is territory × this + gift award id.
constexpr int TANK_KEY_LEVELS = 1000;
constexpr int GIFT_KEY_AWARDS = 1000;

// Keys of `mount_model` and `wing_model`.
constexpr int CAMP_ONE_MOUNT_MODEL_ID = 10001;
constexpr int CAMP_OTHER_MOUNT_MODEL_ID = 10002;
constexpr int WING_MODEL_ID = 10001;

/// From how near a tower shows its range, in squared pixels.
constexpr double WARNING_DIS = 230400;

enum TowerEffect : int { Phase1 = 50031, Phase2 = 50032, Phase3 = 50033 };

/// The colours of names.
namespace ColorC3B {
constexpr auto Self = engine::Color::rgb(54, 248, 255);
constexpr auto Enemy = engine::Color::rgb(255, 86, 86);
constexpr auto Neutral = engine::Color::rgb(255, 244, 202);
}  // namespace ColorC3B

}  // namespace AreaWarConst
