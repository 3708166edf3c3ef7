/*
 * Reads the JSON answers about game servers into the session's servers, groups and characters.
 * storeFullList replaces all three at once. The paged way starts with storeRecommended, which lays
 * out the numbered groups, and storePage then fills one group at a time, so it has to come second.
 * The functions that return a bool check the outer shape before they touch the session, so false
 * means that nothing was changed; single bad records inside a good answer are passed over.
 */
#include "core/utils/ServerListAnswers.h"

#include <algorithm>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "core/GameConsts.h"
#include "platform/base/Log.h"
#include "platform/base/Numbers.h"

namespace ServerListAnswers {
namespace {

using ZV::Json;
using ZV::member;

// Bounds how many groups storePaging creates, since their number follows from counts in the
// answer.
constexpr int MAX_PAGE_COUNT = 10'000;

int stateOf(const Json& record) {
    const Json& style = member(record, "style_status");
    // Maintenance outranks the style. The values are compared as texts, so a numeric 0 does not
    // match, and an unknown style ends up as smooth.
    if (member(record, "status") == "0") return GameConsts::STATUS_MAINTAIN;
    if (style == "1") return GameConsts::STATUS_HOT;
    return style == "2" ? GameConsts::STATUS_FULL : GameConsts::STATUS_SMOOTH;
}

// Absent or unreadable members fall back to 0 or an empty text, so this also works on a record
// that isValidServer has not seen.
ServerInfo readServer(const Json& record) {
    return {.sid = ZV::asInt(member(record, "srv_id")).value_or(0),
            .name = ZV::scalarText(member(record, "srv_name")).value_or(""),
            .ip = ZV::asText(member(record, "domain")).value_or(""),
            .port = ZV::asInt(member(record, "client_port")).value_or(0),
            .state = stateOf(record),
            .recommend = member(record, "is_recommend") == "1",
            .update = member(record, "is_hot_update") == "1",
            .open_time = ZV::asInt64(member(record, "open_time")).value_or(0)};
}

// The texts only have to be there as strings; an empty one passes.
bool isValidServer(const Json& record) {
    const auto texts = {"domain", "status", "srv_name", "is_recommend", "is_hot_update", "style_status"};
    return ZV::asInt(member(record, "srv_id")) && ZV::asInt(member(record, "client_port")) &&
           std::all_of(texts.begin(), texts.end(), [&](const char* key) { return member(record, key).is_string(); });
}

// The group comes from the record in a full list and is the page number in a page. Maps of servers
// pass none, which is why a missing group is an error only on request.
std::optional<ServerInfo> readListedServer(const Json& record, std::optional<int> group, bool needsGroup = false) {
    if (!isValidServer(record) || (needsGroup && !group)) {
        log_error("server list error");
        return std::nullopt;
    }
    ServerInfo server = readServer(record);
    server.group = group;
    if (server.update) server.updateurl = ZV::asText(member(record, "hot_update_url")).value_or("");
    server.logServerId = ZV::asInt(member(record, "logsrv_id"));
    return server;
}

void storeServer(PlatformSession& session, int id, const std::optional<ServerInfo>& server) {
    // emplace does not replace an existing key, so the old entry has to go first. A refused record
    // therefore also removes what was stored under its id.
    session.serverList.erase(id);
    if (server) session.serverList.emplace(id, *server);
}

/// Stores the records of a map by server id, and gives the ids.
std::vector<int> storeServerMap(PlatformSession& session, const Json& servers, bool areRecommended) {
    std::vector<int> ids;
    for (const auto& entry : servers.items()) {
        const auto id = ZV::asInt(entry.key());
        if (!id || !entry.value().is_object()) continue;
        // A copy, because the answer is const and the flag below has to be set before the record
        // is read.
        Json record = entry.value();
        // Set ahead of the validity check, which demands this member, so a recommended record may
        // come without it.
        if (areRecommended) record["is_recommend"] = "1";
        storeServer(session, *id, readListedServer(record, std::nullopt));
        ids.push_back(*id);
    }
    return ids;
}

ServerPlayerEntry readCharacter(const std::string& serverId, const std::string& id, const Json& record) {
    return {.serverId = serverId,
            .id = id,
            .level = ZV::asInt(member(record, "level")).value_or(0),
            .vipLvl = ZV::asInt(member(record, "vip_level")).value_or(0),
            .sex = ZV::asInt(member(record, "sex")).value_or(0),
            .playerName = ZV::scalarText(member(record, "player_name")).value_or(""),
            .last_update_time = ZV::asInt64(member(record, "last_update_time")).value_or(0)};
}

// Flattens two levels, server id and then character id, into one list. Anything but an object on
// either level is skipped.
std::vector<ServerPlayerEntry> readCharacters(const Json& servers) {
    std::vector<ServerPlayerEntry> characters;
    if (!servers.is_object()) return characters;
    for (const auto& server : servers.items()) {
        if (!server.value().is_object()) continue;
        for (const auto& entry : server.value().items()) {
            if (entry.value().is_object())
                characters.push_back(readCharacter(server.key(), entry.key(), entry.value()));
        }
    }
    // Latest first; characters with equal times keep the order in which they were read.
    std::stable_sort(characters.begin(), characters.end(),
                     [](const auto& a, const auto& b) { return a.last_update_time > b.last_update_time; });
    return characters;
}

/// Pages that were fetched already stay as long as the paging is the same.
void storePaging(PlatformSession& session, int pageSize, int serverCount, int pageCount) {
    // Rebuilding would drop the server ids that storePage put into the groups, so it happens only
    // when one of the three numbers differs.
    if (countOf(session.serverGroupList) == pageCount && session.eachGroupSize == pageSize &&
        session.allServerCount == serverCount) {
        return;
    }
    session.eachGroupSize = pageSize;
    session.allServerCount = serverCount;
    session.serverGroupList.clear();
    for (int page = 1; page <= pageCount; ++page) {
        // In 64 bits, as the product can exceed an int. Page 3 of size 20 is named "41-60", even
        // if only 45 servers exist.
        const std::int64_t last = std::int64_t{page} * pageSize;
        session.serverGroupList[page] = {.name = fmt::format("{}-{}", last - pageSize + 1, last), .gid = page};
    }
}

}  // namespace

bool storeDefaultServer(PlatformSession& session, const Json& data) {
    const Json& record = member(data, "srv_info");
    if (!ZV::isMap(record)) return false;
    // An empty map means that there is no default server and clears the old one; anything that is
    // no map leaves it alone.
    session.defaultServerInfo = record.empty() ? std::nullopt : std::optional(readServer(record));
    return true;
}

bool storeFullList(PlatformSession& session, const Json& data) {
    const Json& servers = member(data, "srv_list");
    const Json& groups = member(data, "group_list");
    // Arrays and objects are both accepted, as the loops below use only the values.
    if (!servers.is_structured() || !groups.is_structured()) return false;

    session.serverList.clear();
    for (const Json& record : servers) {
        const auto server = readListedServer(record, ZV::asInt(member(record, "srv_type")), true);
        // When an id occurs twice, the later record wins.
        if (server) session.serverList[server->sid] = *server;
    }
    session.serverGroupList.clear();
    for (const Json& record : groups) {
        const auto name = ZV::asText(member(record, "type_name"));
        const auto id = ZV::asInt(member(record, "srv_type"));
        if (name && id) session.serverGroupList[*id] = {.name = *name, .gid = *id};
    }
    session.serverPlayerInfo = readCharacters(member(data, "my_srv_player_info"));
    return true;
}

bool storeRecommended(PlatformSession& session, const Json& data) {
    const Json& recommended = member(data, "recommend_list");
    const Json& played = member(data, "player_srv_list");
    const Json& characters = member(data, "player_list");
    const int pageSize = ZV::asInt(member(data, "page_size")).value_or(0);
    // A missing count becomes -1 and is refused below, while 0 is accepted and gives no pages.
    const int serverCount = ZV::asInt(member(data, "srv_count")).value_or(-1);
    if (!ZV::isMap(recommended) || !ZV::isMap(played) || !ZV::isMap(characters)) return false;
    if (pageSize <= 0 || serverCount < 0) return false;
    // 45 servers at 20 a page make 2.25, so 3 pages.
    const int pageCount = ceilToInt(static_cast<double>(serverCount) / pageSize);
    if (pageCount > MAX_PAGE_COUNT) return false;

    session.recommendServerList = storeServerMap(session, recommended, true);
    // Comes second, so a server in both maps ends up with its record from the played one, while
    // its id stays in the recommended list.
    storeServerMap(session, played, false);
    storePaging(session, pageSize, serverCount, pageCount);
    session.serverPlayerInfo = readCharacters(characters);
    return true;
}

void storePage(PlatformSession& session, int page, const Json& data) {
    std::vector<int> ids;
    for (const Json& record : data) {
        const auto id = ZV::asInt(member(record, "srv_id"));
        if (!id) continue;
        storeServer(session, *id, readListedServer(record, page));
        ids.push_back(*id);
    }
    // Without a group for this page the ids are dropped, though the servers themselves have been
    // stored.
    if (const auto group = findIn(session.serverGroupList, page)) group->serList = std::move(ids);
}

}  // namespace ServerListAnswers
