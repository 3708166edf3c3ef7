// What the web API and the phone platform know of the session and the player.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

struct ServerInfo {
    int sid = 0;
    std::string name;
    std::optional<int> group;
    std::string ip;
    int port = 0;
    /// A GameConsts::ServerStatus.
    int state = 0;
    bool recommend = false;
    bool update = false;
    std::string updateurl;
    std::optional<int> logServerId;
    std::int64_t open_time = 0;
};

/// A tab of the server window: a named group, or one page of the paged list.
struct ServerGroupInfo {
    std::string name;
    int gid = 0;
    std::vector<int> serList;
};

/// One character of the account.
struct ServerPlayerEntry {
    std::string serverId;
    std::string id;
    int level = 0;
    int vipLvl = 0;
    int sex = 0;
    std::string playerName;
    std::int64_t last_update_time = 0;
};

/// The main player, as payments and reports describe it.
struct PlatformPlayer {
    /// "0" while no player is selected.
    std::string playerId = "0";
    std::string playerName;
    int level = 0;
    int vip = 0;
    std::int64_t gold = 0;
    std::int64_t fightValue = 0;
    std::string guildName;
    std::int64_t playerCreateTime = 0;
    std::int64_t lastLevelUpTime = 0;
};

/// The fields of the session record that the web API reads and writes. The record derives from this.
struct PlatformSession {
    std::string account;
    std::string token;
    std::string access_token;
    std::int64_t loginTime = 0;
    /// The anti-addiction flag of the web login.
    int fcm = 2;
    /// The chosen server; 0 for none.
    int serverId = 0;
    /// The server of the last account login, which pay orders name.
    int payServerId = 0;
    int shieldedLevel = 1;

    std::map<int, ServerInfo> serverList;
    std::map<int, ServerGroupInfo> serverGroupList;
    /// The most recently played first.
    std::vector<ServerPlayerEntry> serverPlayerInfo;
    std::vector<int> recommendServerList;
    std::optional<ServerInfo> defaultServerInfo;
    int eachGroupSize = 100;
    int allServerCount = 0;

    std::string getServerName() const { return defaultServerInfo ? defaultServerInfo->name : std::string(); }
};
