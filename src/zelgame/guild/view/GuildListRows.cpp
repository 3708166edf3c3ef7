/*
 * Opens the friend module's menu for a guild's master, with the friend button chosen by whether he
 * already is one.
 */
#include "zelgame/guild/view/GuildListRows.h"

#include "zelgame/friend/FriendController.h"
#include "zelgame/friend/model/FriendModel.h"
#include "zelgame/friend/model/constData/FriendDefine.h"

void GuildListRows::openMasterMenu(const GuildVo& guild) {
    using enum PlayerBtnFunction;
    const bool isFriend = FriendController::getModel().isMyFriend(guild.masterId);
    // The avatar is held as text; atoi turns text that does not begin with a number into 0.
    FriendController::get().ShowFriendOperationView(
        {.playerId = guild.masterId,
         .playerName = guild.masterName,
         .playerLv = guild.masterLv,
         .guildName = guild.name,
         .headIcon = std::atoi(guild.masterAvatar.c_str()),
         .btnList = {CheckInfo, PrivateChat, InviteTeam, isFriend ? FriendDel : AddFriend}});
}
