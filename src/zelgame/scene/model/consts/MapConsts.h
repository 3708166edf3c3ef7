// The kinds of maps, and numbers that hold for every map.
#pragma once

#include "zelgame/scene/model/consts/ConstMap.h"

namespace MapConsts {

/// The `type` of a scene row.
enum MapType : int {
    MAP_TYPE_NONE = 0,
    MAP_TYPE_NORMAL = 1,
    MAP_TYPE_DUPLICATE = 2,
    MAP_TYPE_CROSS_MUL_DUPLICATE = 3,
    MAP_TYPE_SAFE = 4,
    MAP_TYPE_BOSS = 5,
    MAP_TYPE_BOSS_FAMILY = 6,
    MAP_TYPE_GUILD_DUPLICATE = 7,
    MAP_TYPE_GUILD_HOME = 8,
    MAP_TYPE_DEFENDGODDESS = 9,
    MAP_TYPE_EXAM = 10,
    MAP_TYPE_BUEL_HUASHAN = 11,
    MAP_TYPE_AREA_WAR = 12,
    MAP_TYPE_CROSS_MUL_PVP = 13,
    MAP_TYPE_PEAK_PREPARE = 14,
    MAP_TYPE_PEAK_MULTI_COMBAT = 15,
    MAP_TYPE_PEAK_SINGLE_COMBAT = 16,
    MAP_TYPE_EXTRATERRITORIAL_WAR = 17,
    MAP_TYPE_EXTRATERRITORIAL_BOSS = 18,
};

/// The kinds of map that dungeons are fought on.
constexpr bool isDungeonType(int type) {
    return type == MAP_TYPE_DUPLICATE || type == MAP_TYPE_CROSS_MUL_DUPLICATE || type == MAP_TYPE_GUILD_DUPLICATE;
}

enum class PoisonCircelState { WaitNextShrink, Shrinking };

constexpr double EntireScale = 1;
constexpr int BlockWidth = 256;
constexpr int BlockHeight = 256;
/// Seconds for which a block that has left the screen is kept.
constexpr double BlockRemainTime = 5;
constexpr auto MapTextureGroupName = "map";
/// Map pictures whose blocks are looked for on the device instead of in the grid's flags.
inline constexpr ConstSet<int, 0> NoScaleMapList{};
constexpr int PoisonEffectBlockX = 256;
constexpr int PoisonEffectBlockY = 256;
constexpr int MainCityID = 101;
constexpr int BattleMapID = 202;

}  // namespace MapConsts
