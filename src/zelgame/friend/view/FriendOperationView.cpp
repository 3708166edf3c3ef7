/*
 * Shows one player's menu and carries out the action picked in it. showFriendInfo stores the
 * request, fills the panel and builds a button for each action; a click runs carryOut, which reads
 * id and name from that stored request, and then closes the view. Several actions first check what
 * the client already knows, such as a full list or a missing guild, and tell the player instead of
 * sending a request.
 */
#include "zelgame/friend/view/FriendOperationView.h"

#include <algorithm>

#include "core/GameMode.h"
#include "core/net/Net.h"
#include "core/sdk/Sdk.h"
#include "core/ui/UIUtil.h"
#include "core/utils/Lang.h"
#include "fmt/format.h"
#include "platform/ui/rich/Markup.h"
#include "protocol/FriendProtocol.h"
#include "texts/common.h"
#include "texts/friend.h"
#include "zelgame/friend/FriendController.h"
#include "zelgame/friend/model/FriendModel.h"
#include "zelgame/funcOpen/FuncOpenController.h"
#include "zelgame/funcOpen/model/constData/FuncIds.h"
#include "zelgame/guild/GuildController.h"
#include "zelgame/guild/model/GuildModel.h"
#include "zelgame/lookOther/LookOtherController.h"
#include "zelgame/team/TeamController.h"
#include "zelgame/tip/TipController.h"

namespace {

constexpr int BUTTONS_A_ROW = 2;

void tell(const std::string& text) {
    TipController::get().showMsgOnNode(text);
}

FriendController& menuOwner() {
    return FriendController::get();
}

void removeFromRecent(const std::string& playerId) {
    FriendController::getModel().removeRecentChat(playerId);
    menuOwner().reqDelBlack(playerId);
}

// The answer is bound to the controller, since the menu closes as soon as this returns, and the id
// is captured by value, since the parameter refers to the menu's own request.
void deleteFriend(const std::string& playerId) {
    if (!FriendController::getModel().isMyFriend(playerId)) return tell(lang(text::NotYourFriend));
    TipController::get().showConfirm(lang(text::PromptTitle), lang(text::AskDeleteFriend),
                                     {menuOwner(), [playerId] { sendNetMsg(CS_DEL_FRIEND{.player_id = playerId}); }});
}

void blacklist(const std::string& playerId, const std::string& name) {
    const FriendModel& model = FriendController::getModel();
    // The name is a player's own text, so its markup characters are escaped before it goes into
    // the message.
    if (model.isInBlackList(playerId)) return tell(lang(text::PlayerInBlackList, zel::escapeMarkup(name)));
    if (std::ssize(model.blackList()) >= FriendDefine::BlackNumberMax()) return tell(lang(text::BlackListFull));
    menuOwner().reqAddBlack(playerId);
    removeFromRecent(playerId);
}

void inviteToGuild(const std::string& playerId) {
    if (!FuncOpenController::get().isFuncOpen(FuncId::Guild, true)) return;
    if (!GuildController::getModel().getHasGuild()) return tell(lang(text::InviteNeedsGuild));
    GuildController::get().sendGuildInvite(playerId);
}

void inviteToTeam(const std::string& playerId) {
    if (!TeamController::get().isHasTeam()) return tell(lang(text::InviteNeedsTeam));
    TeamController::get().reqTeamInvite(playerId);
}

void agreeApplication(const std::string& playerId) {
    FriendModel& model = FriendController::getModel();
    // A full friend list stops the agreement here, and no answer to the application is sent.
    if (model.isFriendListFull()) return tell(lang(text::FriendListFull));
    model.reqRespondAddFriend(playerId, true);
}

void chatWith(const std::string& playerId, const std::string& name) {
    menuOwner().reqAddRecent(playerId);
    menuOwner().openChatView({.friendId = playerId, .friendName = name});
    game().ui().close("AddFriendView");
    game().ui().close("ApplyFriendView");
}

}  // namespace

void FriendOperationView::bindAllEvents() {
    bindEvent(_ui.panel.close, &FriendOperationView::close);
}

void FriendOperationView::showFriendInfo(PlayerMenuRequest request) {
    // The enum's order becomes the order of the buttons, so callers may list actions as they like;
    // two equal entries would give two buttons.
    std::ranges::sort(request.btnList);
    _request = std::move(request);
    _ui.panel.name->setText(_request.playerName);
    _ui.panel.guild->setText(
        lang(text::GuildOfPlayer, _request.guildName.empty() ? lang(text::NoneYet) : _request.guildName));
    _ui.panel.level->setText(UIUtil::transformPlayerLevelWithFlyup(_request.playerLv).text);
    UIUtil::setAvatar(_ui.panel.headIcon, _request.headIcon);
    fillButtons();
}

void FriendOperationView::fillButtons() {
    // The view can be filled again for another player, so the old buttons go first.
    _ui.panel.gridBtns->clearItems();
    int number = 0;
    for (const PlayerBtnFunction action : _request.btnList) {
        const auto button = _ui.panel.gridBtns->addItem<layout::FriendsOperation::Panel::Item>();
        button->setName(fmt::format("item{}", ++number));
        button->setText(lang(FriendDefine::PlayerMenuName(action)));
        // The action runs before the view closes, because carryOut works on references into
        // _request.
        bindEvent(button, [this, action] {
            carryOut(action);
            close();
        });
    }
    // Rounds up to whole rows: 7 buttons give (7 + 2 - 1) / 2 = 4 rows and a height of 130 + 65 *
    // 4 = 390; no buttons give 0 rows and 130.
    const auto rows = static_cast<float>((std::ssize(_request.btnList) + BUTTONS_A_ROW - 1) / BUTTONS_A_ROW);
    _ui.panel->setSize({PANEL_WIDTH, PANEL_BASE_HEIGHT + ROW_HEIGHT * rows});
}

// An action without a case here does nothing, and the menu closes all the same.
void FriendOperationView::carryOut(PlayerBtnFunction action) {
    const std::string& id = _request.playerId;
    const std::string& name = _request.playerName;
    switch (action) {
        case PlayerBtnFunction::CheckInfo:
            return LookOtherController::get().lookOther(id, _request.lookType, _request.lookPetId);
        case PlayerBtnFunction::CopyName: return Sdk::get().Util.setClipboard(name);
        case PlayerBtnFunction::AddFriend: return menuOwner().addFriend(id, name);
        case PlayerBtnFunction::AgreeFriend: return agreeApplication(id);
        case PlayerBtnFunction::FriendDel: return deleteFriend(id);
        case PlayerBtnFunction::PrivateChat: return chatWith(id, name);
        case PlayerBtnFunction::InviteTeam: return inviteToTeam(id);
        case PlayerBtnFunction::TeamKickOut: return TeamController::get().reqTeamDelete(id, 1);
        case PlayerBtnFunction::SetLeader: return TeamController::get().reqTeamChangeleader(id);
        case PlayerBtnFunction::InviteGuild: return inviteToGuild(id);
        // Nothing is opened if no view is known under that name.
        case PlayerBtnFunction::GuildPosition:
            if (game().ui().hasView("ChangeGuildDutyView")) game().ui().open("ChangeGuildDutyView", {}, {id});
            return;
        case PlayerBtnFunction::GuildKickOut: return GuildController::get().kickMemeber(id);
        case PlayerBtnFunction::Demise: return GuildController::get().demiseMaster(id);
        case PlayerBtnFunction::RemoveFromRecent: return removeFromRecent(id);
        case PlayerBtnFunction::BlackName: return blacklist(id, name);
        case PlayerBtnFunction::PresentFlower: return menuOwner().openPresentFlowerUI(id);
    }
}
