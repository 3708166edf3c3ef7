// The constants of the friend lists, the player menu and the friends window.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "zelgame/common/frames/TabListEntry.h"

/// The actions of the player menu, shown in this order.
enum class PlayerBtnFunction {
    CheckInfo = 1,
    CopyName,
    AddFriend,
    AgreeFriend,
    FriendDel,
    PrivateChat,
    InviteTeam,
    TeamKickOut,
    SetLeader,
    InviteGuild,
    GuildPosition,
    GuildKickOut,
    Demise,
    RemoveFromRecent,
    BlackName,
    PresentFlower,
};

/// What a feature opens the player menu with. Every field but the buttons may be left out.
struct PlayerMenuRequest {
    /// Empty or "0" opens nothing.
    std::string playerId{};
    std::string playerName{};
    int playerLv = 0;
    /// Empty shows "none yet".
    std::string guildName{};
    int headIcon = 1000;
    std::vector<PlayerBtnFunction> btnList{};
    /// Handed to the lookup of the player: the page, and the companion to show first.
    std::optional<int> lookType{};
    std::optional<std::string> lookPetId{};
    /// Accepted and not used.
    int x = 0;
    int y = 0;
};

/// Whom a private chat is with.
struct ChatPartner {
    std::string friendId{};
    std::string friendName{};
};

namespace FriendDefine {

/// The fixed denominator of the friend count shown beside the applications; the cap is a system parameter.
constexpr int MAX_FRIEND_NUM = 200;
/// Unread lines from which the private page offers to scroll back to them.
constexpr int MAX_UNREAD_NUM = 10;
/// Seconds between two searches, two refreshes of the recommendations and two private lines.
constexpr int FIND_FRIEND_CD = 5;

enum class FriendType { Recent = 1, Friend, Black };

/// The label of a menu action.
int PlayerMenuName(PlayerBtnFunction action);
int FriendNumberMax();
int BlackNumberMax();

/// The pages of the friends-and-mail window.
TabList TAB_LIST();
/// A friend application waits, or a private chat is unread.
bool friendInfoUIRedDot();
/// A mail is unread or holds attachments not yet taken.
bool memberInfoUIRedDot();

}  // namespace FriendDefine
