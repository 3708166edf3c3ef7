// The player menu: its buttons, and what it is opened with.
#pragma once

#include <string>
#include <vector>

#include "platform/base/NotYetBuilt.h"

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

struct PlayerMenuRequest {
    std::string playerId;
    std::string playerName;
    int playerLv = 0;
    std::string guildName;
    int headIcon = 0;
    std::vector<PlayerBtnFunction> btnList;
};

namespace FriendDefine {

inline bool friendInfoUIRedDot() {
    return notYetBuilt(false);
}
inline bool memberInfoUIRedDot() {
    return notYetBuilt(false);
}

}  // namespace FriendDefine
