// A friend, an application or a recent contact; a blacklisted player; a recommended or found player.
#pragma once

#include <cstdint>
#include <string>

struct FriendEntry;
struct BlackEntry;
struct LinkEntry;
struct RecommendEntry;

// An aggregate without constructors, so that the parsers can name just the fields they know and
// leave the rest at these defaults. A constructor added here would break those initialisers.
struct FriendVo {
    std::string friendId{};
    std::string friendName{};
    int friendJob = 0;
    int friendSex = 0;
    int friendLv = 0;
    int avatar = 0;
    int vip = 0;
    std::int64_t offlineTime = 0;
    std::string guildId{};
    std::string guildName{};
    std::int64_t fight = 0;
    int intimate = 0;
    bool isOnline = false;
    // Taken from the link entry or set by recentChatTime(); 0 in a record parsed from a friend
    // entry.
    std::int64_t lastChatTime = 0;
    // 0 stands for no team, which is also what a record has when its source did not tell.
    std::int64_t _teamId = 0;

    static FriendVo parseServerData(const FriendEntry& entry);
    static FriendVo parseServerRecentData(const LinkEntry& entry);

    bool isSelfSend() const;
    bool isVip() const { return vip > 0; }
    bool isONline() const { return isOnline; }
    int getLevel() const { return friendLv; }
    bool hasTeam() const { return _teamId != 0; }
    void recentChatTime();
};

struct BlackVo {
    std::string blackId{};
    /// The same as `blackId`, so that a look-up by friend id finds blacklisted players too.
    std::string friendId{};
    std::string blackName{};
    int blackJob = 0;
    int blackSex = 0;
    int blackLv = 0;
    int avatar = 1000;
    int vip = 0;
    std::string guildId{};
    std::string guildName{};
    bool isOnline = false;

    static BlackVo parseServerData(const BlackEntry& entry);
    bool isVip() const { return vip > 0; }
    bool isSelfSend() const;
};

// Serves recommendations and search answers alike. A default record has an empty playerId, which
// AddFriendView::showFindPlayer treats as nobody found.
struct RecommendVo {
    std::string playerId{};
    std::string playerName{};
    int playerLv = 0;
    int playerSex = 1;
    int playerJob = 0;
    std::string guildName{};
    std::string guildId{};
    int avatar = 0;
    bool isOnline = false;
    int vip = 0;

    static RecommendVo parseServerData(const RecommendEntry& entry);
};
