/*
 * Builds the button list for another player from two facts, whether he is a friend and whether the
 * viewer leads the team, and hands it with his details to the friend operation view.
 */
#include "zelgame/team/topics/TeamMenu.h"

#include "zelgame/friend/FriendController.h"
#include "zelgame/friend/model/FriendModel.h"
#include "zelgame/friend/model/constData/FriendDefine.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/team/model/TeamModel.h"

void TeamMenu::showTeamerOperate(const Player& player) {
    // The player's own entry opens no menu.
    if (player.id == MainPlayData::get().getPlayerId()) return;
    using enum PlayerBtnFunction;
    // Friends get the delete button at the end, others the add button in second place, so the two
    // never appear together.
    std::vector<PlayerBtnFunction> buttons = FriendController::getModel().getFriendVoByPlayerId(player.id)
                                                 ? std::vector{CheckInfo, PrivateChat, CopyName, BlackName, FriendDel}
                                                 : std::vector{CheckInfo, AddFriend, PrivateChat, CopyName, BlackName};
    // Added behind the common buttons, so those keep their places for leaders too.
    if (getModel().isSelfLeader()) buttons.insert(buttons.end(), {TeamKickOut, SetLeader});
    FriendController::get().ShowFriendOperationView({.playerId = player.id,
                                                     .playerName = player.name,
                                                     .playerLv = player.level,
                                                     .guildName = player.guildName,
                                                     .headIcon = player.avatar,
                                                     .btnList = std::move(buttons)});
}
