/*
 * Sends the player's friend, blacklist, recent-contact and flower requests to the server and
 * passes the server's answers on to FriendModel. The req methods change nothing in the lists
 * themselves: a list changes once the matching onSC handler receives the answer. The model's
 * return values tell a handler whether something really changed, and that decides if the player
 * sees a message. The open methods bring up the feature's windows, and a find answer is split here
 * between recent contacts that wait for details and the search window.
 */
#include "zelgame/friend/FriendController.h"

#include <algorithm>

#include "core/GameMode.h"
#include "core/utils/Lang.h"
#include "platform/base/Log.h"
#include "platform/ui/rich/Markup.h"
#include "protocol/FriendProtocol.h"
#include "schema/item_data.h"
#include "texts/common.h"
#include "texts/friend.h"
#include "zelgame/friend/FriendEvents.h"
#include "zelgame/friend/model/FriendModel.h"
#include "zelgame/friend/model/constData/FriendDefine.h"
#include "zelgame/friend/view/AddFriendView.h"
#include "zelgame/friend/view/ApplyFriendView.h"
#include "zelgame/friend/view/FriendOperationView.h"
#include "zelgame/friend/view/FriendView.h"
#include "zelgame/friend/view/ReceiveGift.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/guild/GuildController.h"
#include "zelgame/guild/model/GuildModel.h"
#include "zelgame/sociality/SocialityController.h"
#include "zelgame/tip/TipController.h"

namespace {

// Both branches of a check can write "return tell(...)", since this returns void like its callers.
void tell(const std::string& text) {
    TipController::get().showMsgOnNode(text);
}

/// A name that a player chose, put into one of the game's own texts.
template <class TextId>
std::string aboutPlayer(TextId id, const std::string& name) {
    // Without the escape, markup characters in a chosen name would be read as formatting of the
    // message around it.
    return lang(id, zel::escapeMarkup(name));
}

// An empty id and "0" both stand for no player, so a test for empty alone would let "0" through.
bool isNobody(const std::string& playerId) {
    return playerId.empty() || playerId == "0";
}

/// The answers of a friend request, by its result code.
void tellRequestResult(const SC_FRIEND_REQUEST& answer) {
    switch (answer.result) {
        case 0: return tell(aboutPlayer(text::FriendRequestSent, answer.player_name));
        case 1: return tell(lang(text::PlayerOffline));
        case 2: return tell(lang(text::EitherFriendListFull));
        case 3: return tell(lang(text::CannotBefriendSelf));
        case 4: return tell(aboutPlayer(text::AlreadyFriend, answer.player_name));
        case 5: return tell(aboutPlayer(text::PlayerInBlackList, answer.player_name));
        // Any other code leaves the player without a message.
        default: return;
    }
}

}  // namespace

// The answer arrives in onSCFriendList and replaces the model's lists as a whole.
void FriendController::gameStartCallback() {
    sendNetMsg(CS_FRIEND_LIST{});
}

// Clears the model so that the next login does not start with the lists of the previous one.
void FriendController::backLogin() {
    getModel().resetInfo();
}

bool FriendController::isInBlackList(const std::string& playerId) const {
    return getModel().isInBlackList(playerId);
}

// The name is not used: the model takes it from the friend's record or asks the server for the
// player's details.
void FriendController::addRecentChat(const std::string& playerId, const std::string& /*name*/) {
    getModel().addRecentChat(playerId);
}

// The full list is tested first here, so with a full list even someone who is already a friend
// gets the FriendListFull message. A direct call of reqAddFriend would answer AlreadyFriend for
// the same player.
void FriendController::addFriend(const std::string& playerId, const std::string& name) {
    if (getModel().isFriendListFull()) return tell(lang(text::FriendListFull));
    reqAddFriend(playerId, name);
}

// The first check that fails picks the message and nothing is sent. These checks use the local
// lists only; what the server finds out, such as an offline player, comes back as a result code in
// onSCFriendRequest.
void FriendController::reqAddFriend(const std::string& playerId, const std::string& name) {
    const FriendModel& model = getModel();
    if (model.isMyFriend(playerId)) return tell(aboutPlayer(text::AlreadyFriend, name));
    if (model.isInBlackList(playerId)) return tell(aboutPlayer(text::PlayerInBlackList, name));
    if (model.isFriendListFull()) return tell(lang(text::EitherFriendListFull));
    if (playerId == MainPlayData::get().playerId) return tell(lang(text::CannotBefriendSelf));
    sendNetMsg(CS_ADD_FRIEND{.player_id = playerId});
}

void FriendController::reqRecommendFriend(int kind) {
    sendNetMsg(CS_FRIEND_RECOMMEND{.kind = kind});
}

void FriendController::reqFriendFind(const std::string& text) {
    sendNetMsg(CS_FRIEND_FIND{.text = text});
}

void FriendController::reqFriendFindById(const std::string& playerId) {
    sendNetMsg(CS_FRIEND_FIND_BY_ID{.player_id = playerId});
}

void FriendController::reqAddBlack(const std::string& playerId) {
    sendNetMsg(CS_ADD_BLACK{.player_id = playerId});
}

void FriendController::reqDelFriend(const std::string& playerId) {
    sendNetMsg(CS_DEL_FRIEND{.player_id = playerId});
}

void FriendController::reqDelBlack(const std::string& playerId) {
    sendNetMsg(CS_DEL_LINK{.player_id = playerId});
}

void FriendController::reqAddRecent(const std::string& playerId) {
    sendNetMsg(CS_ADD_LINK{.player_id = playerId});
}

void FriendController::reqSendGift(const std::string& playerId, int flowerId, int count) {
    sendNetMsg(CS_SEND_FLOWER{.player_id = playerId, .flower_id = flowerId, .count = count});
}

void FriendController::ShowFriendOperationView(PlayerMenuRequest request) {
    // The id must be checked before the request is moved into the window.
    if (isNobody(request.playerId)) return;
    game().ui().open<FriendOperationView>()->showFriendInfo(std::move(request));
}

void FriendController::showPlayerRowMenu(PlayerMenuRequest player) {
    using enum PlayerBtnFunction;
    const FriendModel& model = getModel();
    // Replaces any buttons the caller had set. A friend who is not blacklisted, seen by a player
    // with a guild, gets CheckInfo, CopyName, FriendDel, PrivateChat, InviteGuild and BlackName; a
    // blacklisted stranger seen by a player without a guild gets CheckInfo, CopyName, AddFriend
    // and PrivateChat.
    player.btnList = {CheckInfo, CopyName, model.isMyFriend(player.playerId) ? FriendDel : AddFriend, PrivateChat};
    if (GuildController::getModel().getHasGuild()) player.btnList.push_back(InviteGuild);
    if (!model.isInBlackList(player.playerId)) player.btnList.push_back(BlackName);
    ShowFriendOperationView(std::move(player));
}

void FriendController::openEnter() {
    game().ui().open<FriendView>();
}

void FriendController::openFriendApplyView() {
    game().ui().open<ApplyFriendView>();
}

void FriendController::openFriendAddView() {
    game().ui().open<AddFriendView>();
}

void FriendController::openChatView(const ChatPartner& partner) {
    constexpr int FRIENDS_PAGE = 1;
    // A window that is already open is reused as it stands; only a newly opened one is given the
    // friends page.
    const auto window = game().ui().isOpened<FriendView>() ? game().ui().findView<FriendView>()
                                                           : game().ui().open<FriendView>(FRIENDS_PAGE);
    // Either branch may yield no window; then the chat is skipped, but the view below is still
    // closed.
    if (window) window->showChatLater(partner);
    if (game().ui().hasView("BossFamilyMainView")) game().ui().close("BossFamilyMainView");
}

void FriendController::openReceiveFlowerUI(const std::string& senderId, const std::string& senderName, int flowerId) {
    game().ui().open<ReceiveGift>()->open(senderId, senderName, flowerId);
}

// Serves two askers with one packet: addRecentChat, which needs a contact's details, and the
// search in the add-friend window. The model's list of waiting contacts tells them apart.
void FriendController::onSCFriendFind(const SC_FRIEND_FIND& packet) {
    const RecommendVo found = RecommendVo::parseServerData(packet.player);
    // The answer that completes a recent contact is no search of the add-friend window.
    const bool completedContact = getModel().completeRecent(found);
    // Cached for both askers, so this stands before the return for completed contacts.
    if (!isNobody(found.playerId)) SocialityController::get().addPlayerInfoCache(found);
    if (completedContact) return;
    const auto window = game().ui().getOpenedUI<AddFriendView>();
    if (!window) return;
    // A real player joins the recommendations before the window shows him. A search that found
    // nobody still reaches the window, but leaves no entry in the list.
    if (!isNobody(found.playerId)) getModel().addRecommend(found);
    window->showFindPlayer(found);
}

void FriendController::openPresentFlowerUI(const std::string& /*playerId*/) {
    tell(lang(text::FunctionNotOpenYet));
}

void FriendController::onSCFriendList(const SC_FRIEND_LIST& packet) {
    getModel().setLists(packet);
}

void FriendController::onSCFriendRequest(const SC_FRIEND_REQUEST& packet) {
    // Only a request that was sent successfully takes the player out of the recommendations; after
    // a refusal he stays listed.
    if (packet.result == 0) getModel().removeRecommend(packet.player_id);
    tellRequestResult(packet);
}

void FriendController::onSCAddFriendApply(const SC_ADD_FRIEND_APPLY& packet) {
    getModel().addApply(FriendVo::parseServerData(packet.apply));
}

void FriendController::onSCDelFriend(const SC_DEL_FRIEND& packet) {
    // Looked up before the removal below, because the message needs the friend's name.
    const auto friendVo = getModel().getFriendVoByPlayerId(packet.player_id);
    // The flags only govern the message: with flag_a 1 and flag_b 0 the friend is removed
    // silently.
    if (friendVo && packet.flag_a == 1 && packet.flag_b == 1)
        tell(aboutPlayer(text::FriendDeleted, friendVo->friendName));
    getModel().removeFriend(packet.player_id);
}

void FriendController::onSCDelBlack(const SC_DEL_BLACK& packet) {
    // The model hands back the removed record, which supplies the name. A player who was not in
    // the list gives null and no message.
    if (const auto removed = getModel().removeBlack(packet.player_id))
        tell(aboutPlayer(text::LeftBlackList, removed->blackName));
}

void FriendController::onSCFriendInfoChange(const SC_FRIEND_INFO_CHANGE& packet) {
    const std::string name = packet.info.friend_name;
    // changeFriend returns true only for a friend who was not in the list yet, so an update of a
    // known friend, such as a new level, shows no message.
    if (getModel().changeFriend(FriendVo::parseServerData(packet.info))) tell(aboutPlayer(text::FriendMade, name));
}

void FriendController::onSCBlackInfoChange(const SC_BLACK_INFO_CHANGE& packet) {
    // As with friends, only a new entry is announced; a changed one is replaced silently.
    if (getModel().changeBlack(BlackVo::parseServerData(packet.info))) tell(lang(text::AddedToBlackList));
}

void FriendController::onSCLinkInfoChange(const SC_LINK_INFO_CHANGE& packet) {
    getModel().changeRecent(FriendVo::parseServerRecentData(packet.info));
}

void FriendController::onSCFriendRecommend(const SC_FRIEND_RECOMMEND& packet) {
    std::vector<RecommendVo> players;
    for (const auto& entry : packet.players) {
        // Entries without a player are dropped here, since setRecommends stores what it is given
        // unchecked.
        if (!isNobody(entry.player_id)) players.push_back(RecommendVo::parseServerData(entry));
    }
    getModel().setRecommends(std::move(players));
}

void FriendController::onSCFriendRecommendTips(const SC_FRIEND_RECOMMEND_TIPS& /*packet*/) {
    fireGlobalEvent(Event::FriendRecommentTip{});
}

// One notice serves both sides: the receiver gets the gift window, the sender a confirmation. The
// two tests are independent, so a player who is both gets both.
void FriendController::onSCFlowerNotice(const SC_FLOWER_NOTICE& packet) {
    const std::string& self = MainPlayData::get().playerId;
    if (packet.receiver_id == self) openReceiveFlowerUI(packet.sender_id, packet.sender_name, packet.flower_id);
    if (packet.sender_id != self) return;
    const auto item = FriendModel::getGiftInfoById(packet.flower_id);
    if (!item) log_warn("flower {} has no item", packet.flower_id);
    // A flower without an item still confirms the gift, with an empty name in the text.
    tell(lang(text::FlowerGiven, item ? zel::escapeMarkup(item->name) : std::string{}));
}
