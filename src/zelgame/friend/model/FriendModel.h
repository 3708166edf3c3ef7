// The player's social lists as the server reports them: friends, blacklist, recent contacts, applications and
// recommendations, and the few times and marks that the friends window keeps between openings.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/mvc/BaseModel.h"
#include "zelgame/friend/model/ContactBook.h"
#include "zelgame/friend/model/vo/FriendVo.h"

struct SC_FRIEND_LIST;
struct ItemDataRow;

class FriendModel : public BaseModel {
public:
    /// The id with which one answer goes to every application.
    static constexpr char ALL_APPLICATIONS[] = "0";

    /// Sorted for display, in place.
    const std::vector<Shared<FriendVo>>& getFriendList();
    const std::vector<Shared<BlackVo>>& getBlackList();
    const std::vector<Shared<FriendVo>>& getRecentList();
    const std::vector<Shared<FriendVo>>& friendList() const { return _friends.list(); }
    const std::vector<Shared<BlackVo>>& blackList() const { return _blacks.list(); }
    const std::vector<Shared<FriendVo>>& recentList() const { return _recents.list(); }
    const std::vector<FriendVo>& applyList() const { return _applies; }
    const std::vector<RecommendVo>& recommendList() const { return _recommends; }

    Ptr<FriendVo> getFriendVoByPlayerId(const std::string& playerId) const { return _friends.find(playerId); }
    Ptr<BlackVo> getBlackVoById(const std::string& playerId) const { return _blacks.find(playerId); }
    Ptr<FriendVo> getRecentVoById(const std::string& playerId) const { return _recents.find(playerId); }
    Ptr<const RecommendVo> getRecommendVoById(const std::string& playerId) const;
    bool isMyFriend(const std::string& playerId) const { return _friends.contains(playerId); }
    bool isInBlackList(const std::string& playerId) const { return _blacks.contains(playerId); }
    int getFriendCount() const { return static_cast<int>(_friends.size()); }
    int getApplyCount() const { return static_cast<int>(_applies.size()); }
    /// The friend list holds as many as the cap allows.
    bool isFriendListFull() const;

    void setLists(const SC_FRIEND_LIST& lists);
    /// True for a new friend, or a new blacklisted player.
    bool changeFriend(FriendVo info);
    bool changeBlack(BlackVo info);
    void changeRecent(FriendVo info);
    /// True when the player was a friend.
    bool removeFriend(const std::string& playerId);
    /// The removed record, or empty.
    Shared<BlackVo> removeBlack(const std::string& playerId);

    /// False when one from that player waits already.
    bool addApply(FriendVo apply);
    /// "0" answers every application. The answer goes to the server whatever the list held.
    void reqRespondAddFriend(const std::string& playerId, bool agree);

    /// The other party of a private line: a friend joins at once, anyone else once the server has told who it is.
    void addRecentChat(const std::string& playerId);
    void removeRecentChat(const std::string& playerId);
    /// A search answer. True when it completed a recent contact that waited for it.
    bool completeRecent(const RecommendVo& found);

    void setRecommends(std::vector<RecommendVo> players);
    void addRecommend(RecommendVo player);
    void removeRecommend(const std::string& playerId);

    /// Whose private chat the friends window shows; "0" for none.
    const std::string& getCurShowPrivateChatTargetId() const { return _curShowPrivateChatTargetId; }
    void setCurShowPrivateChatTargetId(std::string playerId) { _curShowPrivateChatTargetId = std::move(playerId); }
    bool getHasNewPrivateChat() const { return _hasNewPrivateChat; }
    void setHasNewPrivatChat(bool hasNew);

    /// The item row of a flower; empty when the flower or its item has no row.
    static Ptr<const ItemDataRow> getGiftInfoById(int flowerId);

    void resetInfo();

    /// The receive time of the last time line on the private page.
    std::int64_t lastChatTime = 0;
    /// Server time of the player's last private line.
    std::int64_t friendSendTime = 0;
    /// Server time at which the recommendations were last refreshed by hand.
    std::int64_t friendRecommendTime = 0;

private:
    void removeApply(const std::string& playerId);

    ContactBook<FriendVo> _friends;
    ContactBook<BlackVo> _blacks;
    ContactBook<FriendVo> _recents;
    /// Recent contacts whose details are being fetched, with the time of their line.
    std::map<std::string, std::int64_t> _recentPlaceholders;
    std::vector<FriendVo> _applies;
    std::vector<RecommendVo> _recommends;
    std::string _curShowPrivateChatTargetId = "0";
    bool _hasNewPrivateChat = false;
};
