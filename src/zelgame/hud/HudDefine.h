// Constants of the HUD that other features share.
#pragma once

#include <array>

namespace HudDefine {

/// What the main player does by itself. Of several, the smallest is shown.
enum ActionType : int { ActionNone, ActionFollowCaptain, ActionConvoy, ActionAutoFighting, ActionAutoPathfinding };
inline constexpr std::array ActionTypeToEffectId{0, 70301, 70302, 70303, 70304};

/// The two sides of the bottom right panel.
enum BottomRightState : int { ShowSkillIcon = 1, ShowMenuIcon };

// In seconds: the change of sides, a button's slide to its slot, and the folding of the activity buttons.
constexpr double BottomRightBtnsActionT = 0.2;
constexpr double FuncBtnMoveT = 0.3;
constexpr double TopRightBtnsFadeT = 0.3;

enum class RunningType { Weak, Common, Strong };

// The most buff icons in a row.
constexpr int BUFFICON_LIMIT = 3;
constexpr int PETBUFFICON_LIMIT = 2;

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
