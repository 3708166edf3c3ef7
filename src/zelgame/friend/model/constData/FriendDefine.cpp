/*
 * Supplies the player menu's labels, the list caps, and the tabs of the friends-and-mail window
 * with their red dots. Caps and dots are read on each call, from the system parameters and the
 * friend, sociality and mail models, so nothing here has to be refreshed.
 */
#include "zelgame/friend/model/constData/FriendDefine.h"

#include <algorithm>
#include <array>

#include "core/managers/SystemParam.h"
#include "core/utils/Lang.h"
#include "params/friend.h"
#include "params/hud.h"
#include "texts/common.h"
#include "texts/friend.h"
#include "zelgame/friend/FriendController.h"
#include "zelgame/friend/model/FriendModel.h"
#include "zelgame/mail/MailController.h"
#include "zelgame/mail/model/MailModel.h"
#include "zelgame/sociality/SocialityController.h"
#include "zelgame/sociality/model/SocialityModel.h"

namespace FriendDefine {

// The label is found by position, the action's number minus one: CheckInfo (1) reads entry 0,
// PresentFlower (16) entry 15. A new action must take the same place in the enum and in this
// array, or later labels shift. A number outside 1 to 16 makes at() throw.
int PlayerMenuName(PlayerBtnFunction action) {
    static constexpr std::array NAMES{
        text::MenuCheckInfo,    text::MenuCopyName,         text::MenuAddFriend,     text::MenuAddFriend,
        text::MenuDeleteFriend, text::MenuPrivateChat,      text::MenuInviteToTeam,  text::MenuKickFromTeam,
        text::MenuSetLeader,    text::MenuInviteToGuild,    text::MenuGuildPosition, text::MenuKickFromGuild,
        text::MenuDemise,       text::MenuRemoveFromRecent, text::MenuBlackList,     text::MenuPresentFlower};
    return NAMES.at(static_cast<std::size_t>(action) - 1);
}

int FriendNumberMax() {
    return ConfigManager::getSystemParam(param::FriendNumberMax);
}

int BlackNumberMax() {
    return ConfigManager::getSystemParam(param::BlackNumberMax);
}

TabList TAB_LIST() {
    // The red dots are handed over as functions, not as results.
    return {{.pageName = "FriendContentView", .tabName = lang(text::WordFriend), .showRedDot = friendInfoUIRedDot},
            {.pageName = "MailView", .tabName = lang(text::WordMail), .showRedDot = memberInfoUIRedDot}};
}

bool friendInfoUIRedDot() {
    if (FriendController::getModel().getApplyCount() > 0) return true;
    return std::ranges::any_of(SocialityController::getModel().getPrivateChatList(),
                               [](const auto& chat) { return chat->hasNoRead; });
}

bool memberInfoUIRedDot() {
    const MailModel& mail = MailController::getModel();
    // Only the sign of the sum matters, so a mail counted in both numbers does no harm.
    return mail.getUnReadNum() + mail.getUnReceiveNum() > 0;
}

}  // namespace FriendDefine
