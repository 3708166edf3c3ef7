// The private conversations, one a partner in the order of their first line, and the players that searches found.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/base/Ptr.h"
#include "zelgame/friend/model/vo/FriendVo.h"
#include "zelgame/sociality/model/vo/ChatVo.h"

struct PrivateChatRecord {
    std::string othersId{};
    std::string othersName{};
    int othersHeadId = 0;
    int lv = 0;
    /// Server time of its last line.
    std::int64_t utfTime = 0;
    /// It holds a line that the player has not seen.
    bool hasNoRead = false;
    std::vector<ChatVo> messages{};
};

class PrivateChats {
public:
    const std::vector<Shared<PrivateChatRecord>>& list() const { return _list; }
    Ptr<PrivateChatRecord> find(const std::string& partnerId) const;

    /// Adds a private line to its partner's conversation, and tells who needs to know.
    void add(ChatVo message);
    void addPlayerInfoCache(const RecommendVo& info);
    Ptr<const RecommendVo> getPlayerInfo(const std::string& playerId) const {
        return findIn(_playerInfoCache, playerId);
    }
    void readOnePrivateChat(const std::string& partnerId);
    /// Its lines go; the conversation stays.
    void deletePrivateChat(const std::string& partnerId);

    void reset();

private:
    std::vector<Shared<PrivateChatRecord>> _list;
    std::map<std::string, Shared<PrivateChatRecord>> _byPartner;
    std::map<std::string, RecommendVo> _playerInfoCache;
};
