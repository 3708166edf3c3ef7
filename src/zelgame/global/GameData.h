// The record of the running session: where the login stands, the server's clock, and flags that the scene shares.
#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/GameConsts.h"
#include "core/base/PerRun.h"
#include "core/sdk/PlatformSession.h"

struct ServerHistory {
    std::vector<ServerInfo> serverList;
    std::map<int, ServerGroupInfo> serverGroupList;
    std::vector<ServerPlayerEntry> serverPlayerInfo;
};

/// What one account knew of the servers when it was last saved.
struct AccountServerHistory {
    std::string account;
    int serverId = 0;
    ServerHistory historyServerList;
};

/// Times are whole seconds since 1970.
class GameData : public PlatformSession, public PerRun<GameData> {
public:
    static constexpr auto SERVER_LIST_TIME_KEY = "lastRequestServerListTime";

    GameData();

    GameConsts::LoginStatus loginStatus = GameConsts::LOGIN_STATUS_OFFLINE;
    bool connected = false;
    bool isEnterGame = false;
    std::string accountId = "0";
    /// The key for resuming; there is one only from entering the game until the return to the login screen.
    std::optional<std::string> session;
    std::string ip;
    int port = 0;
    /// A lost connection opens no window.
    bool hideDisconnect = false;
    /// A review build has asked for its ready-made player.
    bool hasExamineCreate = false;
    /// The log of login steps, the oldest first.
    std::vector<std::string> loginState;

    ServerHistory historyServerList;
    std::vector<AccountServerHistory> allHistoryServerList;
    std::int64_t lastRequestServerListTime = 0;

    std::int64_t serverTimeOffset = 0;
    std::int64_t openTime = 0;
    /// 0 for a server that was never merged.
    std::int64_t mergeTime = 0;

    bool preChangeMapIsLoading = false;
    bool isBlackHoleMapChange = false;
    /// False while the main player's arrival on a map plays.
    bool mainPlayerisReady = true;
    /// Whether the story after a player's creation plays; empty while nothing is decided.
    std::optional<bool> isShowCreatePlayerDrama;
    double preDropSoundTime = 0;
    double prePickSoundTime = 0;

    std::set<std::string> shieldedFontLibrary;

    static std::int64_t getDeviceTime();
    std::int64_t getServerTime() const { return getDeviceTime() + serverTimeOffset; }
    std::int64_t getOpenTime() const { return openTime; }
    std::int64_t getMergeTime() const { return mergeTime; }
    /// The opening day is day 1.
    int getOpenDays() const { return daysSince(openTime); }
    /// The day of the merge is day 1; 0 when there was none.
    int getMergeDays() const { return mergeTime == 0 ? 0 : daysSince(mergeTime); }

    bool isOnLine() const { return loginStatus == GameConsts::LOGIN_STATUS_ONLINE; }
    int getServerId() const { return serverId; }
    const std::string& getAccount() const { return account; }
    void addLoginStep(std::string_view text);
    /// The web login has stored the account.
    static void onRequestLogin();
    /// For when the account's characters may have changed.
    void forgetServerListTime();

    void setIsChangingMap(bool isChanging) { _isChangingMap = isChanging; }
    bool getIsChangingMap() const { return _isChangingMap; }

    void randomIsCreatePlayerDrama();
    void resetIsCreatePlayerDrama() { isShowCreatePlayerDrama.reset(); }
    std::optional<bool> getIsShowCreatePlayerDrama() const { return isShowCreatePlayerDrama; }

    /// Whether the update address marks a build for a store's review. The first answer holds for the run.
    bool getIsExaminePackage();
    /// Review mode.
    bool isExamineCreateView();

private:
    int daysSince(std::int64_t time) const;

    bool _isChangingMap = false;
    std::optional<bool> _isExaminePackage;
};
