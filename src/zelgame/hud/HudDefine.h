// Constants of the HUD that other features share.
#pragma once

namespace HudDefine {

/// What the main player does by itself.
enum ActionType : int { ActionAutoFighting = 1, ActionAutoFinding };

/// What the buff window shows.
enum class BuffType { None, SelfBuffList, PetBuffList, TargetBuffList, GuildBuff, Package };

// The marks of the battle royale.
constexpr auto SCENE_PLAYER_POSITION_ICON_URL = "map_mark_enemy.png";
constexpr auto SCENE_GUILD_MEMBER_POSITION_ICON_URL = "map_mark_friend.png";
constexpr auto SCENE_BUFF_POSITION_ICON_URL = "map_mark_buff.png";
/// The seconds for which the other players' marks are hidden, and shown.
constexpr int PLAYER_POS_REFRESH_TIME = 10;
constexpr int PLAYER_POS_SHOW_TIME = 4;
/// The seconds between two flashes of the extraterritorial bosses' marks.
constexpr int EXTRATERRITORIAL_POS_REFRESH_TIME = 5;

}  // namespace HudDefine
