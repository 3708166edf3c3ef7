/*
 * Keeps three JSON records in the preferences: the default server, the server lists and characters
 * of recent accounts, and the last server id of each account. The first two are written from the
 * working copies in `GameData`, so a change is made there first and the record is then stored
 * whole. The server ids have no such copy: their record is loaded, changed and stored again.
 * Readers check each value they take, since a stored record may be absent or incomplete.
 */
#include "zelgame/login/model/AccountHistory.h"

#include <nlohmann/json.hpp>

#include "core/GameMode.h"
#include "platform/base/Numbers.h"
#include "platform/base/Preferences.h"
#include "platform/net/Json.h"
#include "zelgame/global/GameData.h"
#include "zelgame/setting/model/constData/SettingDefine.h"

namespace AccountHistory {

namespace {

constexpr auto DEFAULT_SERVER_KEY = "historyDefaultServerInfo";
constexpr auto HISTORY_KEY = "historyServer";

ZV::Json load(const char* key) {
    return ZV::parseJson(game().preferences().getString(key));
}

void store(const char* key, const ZV::Json& value) {
    game().preferences().setString(key, ZV::jsonText(value));
    // Flushed at each store, so a record does not wait for a later write.
    game().preferences().flush();
}

ZV::Json toJson(const ServerInfo& server) {
    ZV::Json record{{"sid", server.sid},       {"name", server.name},           {"ip", server.ip},
                    {"port", server.port},     {"state", server.state},         {"recommend", server.recommend},
                    {"update", server.update}, {"updateurl", server.updateurl}, {"open_time", server.open_time}};
    // Optional values are written only when set, so a missing key means that there is none.
    if (server.group) record["group"] = *server.group;
    if (server.logServerId) record["logServerId"] = *server.logServerId;
    return record;
}

ZV::Json toJson(const ServerPlayerEntry& player) {
    return {{"serverId", player.serverId},
            {"id", player.id},
            {"level", player.level},
            {"vipLvl", player.vipLvl},
            {"sex", player.sex},
            {"playerName", player.playerName},
            {"last_update_time", player.last_update_time}};
}

ZV::Json toJson(const AccountServerHistory& history) {
    ZV::Json servers = ZV::Json::array();
    ZV::Json groups = ZV::Json::array();
    ZV::Json players = ZV::Json::array();
    for (const ServerInfo& server : history.historyServerList.serverList) servers.push_back(toJson(server));
    for (const auto& [id, group] : history.historyServerList.serverGroupList) {
        // The map of groups becomes a plain array; each group carries its id in `gid`.
        groups.push_back({{"name", group.name}, {"gid", group.gid}, {"serList", group.serList}});
    }
    for (const ServerPlayerEntry& player : history.historyServerList.serverPlayerInfo)
        players.push_back(toJson(player));
    return {
        {"account", history.account},
        {"serverId", history.serverId},
        {"historyServerList", {{"serverList", servers}, {"serverGroupList", groups}, {"serverPlayerInfo", players}}}};
}

void storeHistories() {
    ZV::Json list = ZV::Json::array();
    for (const AccountServerHistory& history : GameData::get().allHistoryServerList) list.push_back(toJson(history));
    store(HISTORY_KEY, list);
}

// The pointer to a member picks the value to change, so level and VIP level share one search. All
// entries of the current account on the current server are changed, and the whole list is then
// stored even if none matched.
void updateOwnCharacter(int ServerPlayerEntry::* field, int value) {
    GameData& session = GameData::get();
    for (AccountServerHistory& history : session.allHistoryServerList) {
        if (history.account != session.account) continue;
        for (ServerPlayerEntry& player : history.historyServerList.serverPlayerInfo) {
            // The entry holds its server id as text, so the session's 12 is compared as "12".
            if (player.serverId == std::to_string(session.serverId)) player.*field = value;
        }
    }
    storeHistories();
}

}  // namespace

void saveDefaultServer() {
    const GameData& session = GameData::get();
    // Without a default server the record stored earlier stays as it is.
    if (!session.defaultServerInfo) return;
    ZV::Json record = toJson(*session.defaultServerInfo);
    record["account"] = session.account;
    store(DEFAULT_SERVER_KEY, record);
}

std::optional<ServerInfo> loadDefaultServer() {
    const ZV::Json record = load(DEFAULT_SERVER_KEY);
    const auto sid = ZV::asInt(ZV::member(record, "sid"));
    const auto ip = ZV::asText(ZV::member(record, "ip"));
    const auto port = ZV::asInt(ZV::member(record, "port"));
    // A server cannot be connected to without these three, so a record lacking one counts as no
    // default at all. The remaining values have fallbacks, and a missing flag reads as false.
    if (!sid || !ip || !port) return {};
    return ServerInfo{.sid = *sid,
                      .name = ZV::asText(ZV::member(record, "name")).value_or(""),
                      .ip = *ip,
                      .port = *port,
                      .state = ZV::asInt(ZV::member(record, "state")).value_or(GameConsts::STATUS_SMOOTH),
                      .recommend = ZV::member(record, "recommend") == true,
                      .update = ZV::member(record, "update") == true,
                      .open_time = ZV::asInt64(ZV::member(record, "open_time")).value_or(0)};
}

void saveHistoryServer() {
    GameData& session = GameData::get();
    ServerHistory& own = session.historyServerList;
    // The assignment also empties `own.serverList`, so the loop below fills it from nothing.
    own = {.serverGroupList = session.serverGroupList, .serverPlayerInfo = session.serverPlayerInfo};
    for (const auto& [id, server] : session.serverList) own.serverList.push_back(server);

    auto& all = session.allHistoryServerList;
    // Each save moves the account to the front with a single entry: saving B in the list A, B, C
    // gives B, A, C. The old entry goes before the size is checked, so it cannot push another
    // account out.
    std::erase_if(all, [&](const AccountServerHistory& history) { return history.account == session.account; });
    all.insert(all.begin(), {session.account, session.serverId, own});
    // Cuts from the end, where the accounts saved longest ago stand.
    if (countOf(all) > GameConsts::MAX_SAVE_ACCOUNT_NUM) all.resize(GameConsts::MAX_SAVE_ACCOUNT_NUM);
    storeHistories();
}

void updateHistoryServer() {
    // Empties only the session's own copy; the list of all accounts and the stored record keep
    // their entries.
    GameData::get().historyServerList = {};
}

void updateHistoryServerInLevel(int level) {
    updateOwnCharacter(&ServerPlayerEntry::level, level);
}

void updateHistoryServerInVipLevel(int vipLevel) {
    updateOwnCharacter(&ServerPlayerEntry::vipLvl, vipLevel);
}

void saveHistoryServerId() {
    ZV::Json servers = load(SettingDefine::HistoryServerInfo);
    // Setting a key on an array or a plain value would throw, so anything but an object is
    // replaced by an empty one. In an existing object the ids of other accounts are kept.
    if (!servers.is_object()) servers = ZV::Json::object();
    servers[GameData::get().account] = GameData::get().serverId;
    store(SettingDefine::HistoryServerInfo, servers);
}

std::optional<int> getHistoryServerId(const std::string& account) {
    // Gives nothing for an account that has no stored number.
    return ZV::asInt(ZV::member(load(SettingDefine::HistoryServerInfo), account));
}

}  // namespace AccountHistory
