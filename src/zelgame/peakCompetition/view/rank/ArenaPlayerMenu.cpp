/*
 * Builds the list of buttons that suit a listed player and hands it, with the player's data, to
 * the friend module's menu. The choice depends on friendship, guild and black list as they stand
 * at the moment of the touch.
 */
#include "zelgame/peakCompetition/view/rank/ArenaPlayerMenu.h"

#include <vector>

#include "zelgame/friend/FriendController.h"
#include "zelgame/friend/model/FriendModel.h"
#include "zelgame/friend/model/constData/FriendDefine.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/guild/GuildController.h"
#include "zelgame/guild/model/GuildModel.h"

namespace ArenaPlayerMenu {

bool isMainPlayer(const std::string& playerId) {
    return playerId == MainPlayData::get().getPlayerId();
}

void show(const ArenaPlayer& player) {
    // A touch on one's own row is ignored here, so callers may bind every row alike.
    if (isMainPlayer(player.playerId)) return;
    using enum PlayerBtnFunction;
    auto& friends = FriendController::get();
    std::vector<PlayerBtnFunction> buttons{CheckInfo, CopyName};
    // Either deletes or adds a friend, never both.
    buttons.push_back(friends.getModel().isMyFriend(player.playerId) ? FriendDel : AddFriend);
    buttons.push_back(PrivateChat);
    // Depends on the main player having a guild, not on the listed player's.
    if (GuildController::getModel().getHasGuild()) buttons.push_back(InviteGuild);
    // Left out for a player who is already on the black list.
    if (!friends.isInBlackList(player.playerId)) buttons.push_back(BlackName);
    friends.ShowFriendOperationView({.playerId = player.playerId,
                                     .playerName = player.playerName,
                                     .playerLv = player.level,
                                     .guildName = player.guildName,
                                     .headIcon = player.avatar,
                                     .btnList = std::move(buttons)});
}

}  // namespace ArenaPlayerMenu
