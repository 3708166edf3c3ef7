// The controller of the friend lists, the player menu, the private chat's entry and the flowers.
#pragma once

#include <string>

#include "core/mvc/BaseController.h"

class FriendModel;
struct ChatPartner;
struct PlayerMenuRequest;
struct SC_ADD_FRIEND_APPLY;
struct SC_BLACK_INFO_CHANGE;
struct SC_DEL_BLACK;
struct SC_DEL_FRIEND;
struct SC_FLOWER_NOTICE;
struct SC_FRIEND_FIND;
struct SC_FRIEND_INFO_CHANGE;
struct SC_FRIEND_LIST;
struct SC_FRIEND_RECOMMEND;
struct SC_FRIEND_RECOMMEND_TIPS;
struct SC_FRIEND_REQUEST;
struct SC_LINK_INFO_CHANGE;

class FriendController : public Controller<FriendController, FriendModel> {
public:
    void gameStartCallback() override;
    void backLogin() override;
    /// The friends window on its first page.
    void openEnter() override;

    bool isInBlackList(const std::string& playerId) const;
    void addRecentChat(const std::string& playerId, const std::string& name = {});
    /// Refused with a message when the friend list is full.
    void addFriend(const std::string& playerId, const std::string& name);
    /// Refused with a message when it cannot succeed.
    void reqAddFriend(const std::string& playerId, const std::string& name);
    void reqRecommendFriend(int kind);
    void reqFriendFind(const std::string& text);
    void reqFriendFindById(const std::string& playerId);
    void reqAddBlack(const std::string& playerId);
    void reqDelFriend(const std::string& playerId);
    /// Removes a recent contact on the server, despite its name.
    void reqDelBlack(const std::string& playerId);
    void reqAddRecent(const std::string& playerId);
    void reqSendGift(const std::string& playerId, int flowerId, int count);

    void openFriendApplyView();
    void openFriendAddView();
    /// The player menu, also when it shows already. An empty or "0" player opens nothing.
    void ShowFriendOperationView(PlayerMenuRequest request);
    /// The menu on another player's row of a list: look, copy the name, befriend or unfriend, write, invite to the
    /// guild while the player has one, and blacklist unless he is blacklisted already.
    void showPlayerRowMenu(PlayerMenuRequest player);
    /// Opens the friends window and, a moment later, the private chat with that player.
    void openChatView(const ChatPartner& partner);
    /// Giving flowers is not open yet: it only says so.
    void openPresentFlowerUI(const std::string& playerId);
    void openReceiveFlowerUI(const std::string& senderId, const std::string& senderName, int flowerId);

    void onSCFriendList(const SC_FRIEND_LIST& packet);
    void onSCFriendRequest(const SC_FRIEND_REQUEST& packet);
    void onSCAddFriendApply(const SC_ADD_FRIEND_APPLY& packet);
    void onSCDelFriend(const SC_DEL_FRIEND& packet);
    void onSCDelBlack(const SC_DEL_BLACK& packet);
    void onSCFriendInfoChange(const SC_FRIEND_INFO_CHANGE& packet);
    void onSCBlackInfoChange(const SC_BLACK_INFO_CHANGE& packet);
    void onSCLinkInfoChange(const SC_LINK_INFO_CHANGE& packet);
    void onSCFriendRecommend(const SC_FRIEND_RECOMMEND& packet);
    void onSCFriendFind(const SC_FRIEND_FIND& packet);
    void onSCFriendRecommendTips(const SC_FRIEND_RECOMMEND_TIPS& packet);
    void onSCFlowerNotice(const SC_FLOWER_NOTICE& packet);
};
