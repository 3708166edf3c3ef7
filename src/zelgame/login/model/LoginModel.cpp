/*
 * Turns the session's server ids into ServerInfo lists and keeps the login bulletins. The server
 * lists live in GameData, so emptying a group here shows in whatever reads it next. Group request
 * times and the last seen bulletin version go to the preferences and outlast a run.
 * getLoginNoticeChangedVersionId builds on what setLoginNoticeData stored before it.
 */
#include "zelgame/login/model/LoginModel.h"

#include <algorithm>
#include <tuple>

#include <nlohmann/json.hpp>

#include "core/GameMode.h"
#include "core/utils/Url.h"
#include "platform/base/Numbers.h"
#include "platform/base/Preferences.h"
#include "zelgame/global/GameData.h"
#include "zelgame/login/LoginDefine.h"
#include "zelgame/login/model/AccountHistory.h"

namespace {

// Ids that the session's server list lacks are dropped. Equal opening times fall back to the
// higher sid: (time 100, sid 3), (100, 5) and (200, 1) come out as sids 1, 5, 3.
std::vector<ServerInfo> newestFirst(const std::vector<int>& serverIds) {
    std::vector<ServerInfo> servers;
    for (const int id : serverIds) {
        if (const auto server = findIn(GameData::get().serverList, id)) servers.push_back(*server);
    }
    std::ranges::sort(servers, [](const ServerInfo& a, const ServerInfo& b) {
        return std::tie(a.open_time, a.sid) > std::tie(b.open_time, b.sid);
    });
    return servers;
}

std::string groupTimeKey(int groupId) {
    return GameData::SERVER_LIST_TIME_KEY + std::to_string(groupId);
}

// URL decoding must come first, since it can uncover entities: "%26gt;" becomes "&gt;" and then
// ">".
std::string decodeBulletinText(const ZV::Json& value) {
    std::string text = Url::urlDecode(ZV::asText(value).value_or(""));
    for (const auto& [entity, character] : {std::pair<std::string_view, const char*>{"&gt;", ">"}, {"&lt;", "<"}}) {
        for (auto at = text.find(entity); at != std::string::npos; at = text.find(entity, at)) {
            text.replace(at, entity.size(), character);
        }
    }
    return text;
}

LoginBulletin readBulletin(const std::string& key, const ZV::Json& record) {
    return {.id = parseInteger(key).value_or(0),
            .type_name = ZV::scalarText(ZV::member(record, "type_name")).value_or(""),
            .title = decodeBulletinText(ZV::member(record, "title")),
            .content = decodeBulletinText(ZV::member(record, "content")),
            .version = ZV::asInt64(ZV::member(record, "version")).value_or(0)};
}

}  // namespace

std::vector<ServerInfo> LoginModel::getRecommandServer() const {
    return newestFirst(GameData::get().recommendServerList);
}

std::vector<ServerInfo> LoginModel::getServerByGroupId(int groupId) const {
    const auto group = findIn(GameData::get().serverGroupList, groupId);
    return group ? newestFirst(group->serList) : std::vector<ServerInfo>();
}

std::optional<ServerInfo> LoginModel::getNewestServer() const {
    std::optional<ServerInfo> newest;
    // The comparison is strict, so among equal opening times the first one met stays.
    for (const auto& [id, server] : GameData::get().serverList) {
        if (!newest || server.open_time > newest->open_time) newest = server;
    }
    return newest;
}

void LoginModel::chooseDefaultServer() const {
    GameData& session = GameData::get();
    if (const auto stored = AccountHistory::loadDefaultServer()) {
        // The list knows better where the server is now, and whether its maintenance has ended.
        const auto listed = findIn(session.serverList, stored->sid);
        // A stored server replaces the session's default even when the list no longer holds it.
        session.defaultServerInfo = listed ? *listed : *stored;
    }
    if (session.defaultServerInfo) return;
    const auto recommended = getRecommandServer();
    session.defaultServerInfo = recommended.empty() ? getNewestServer() : recommended.front();
}

// Only the group's ids go; the group keeps its place, and the servers stay in the session's server
// list.
void LoginModel::setServerByGroupId(int groupId) {
    if (const auto group = findIn(GameData::get().serverGroupList, groupId)) group->serList.clear();
}

void LoginModel::noteServerGroupRequest(int groupId, std::int64_t time) {
    game().preferences().setInt(groupTimeKey(groupId), time);
}

// For a request noted at 1000, the page is still fresh at 1300 and over time from 1301.
bool LoginModel::isServerGroupRequestOverTime(int groupId) const {
    constexpr int FRESH_SECONDS = 300;
    const auto now = GameData::getDeviceTime();
    const auto askedAt = game().preferences().getInt(groupTimeKey(groupId));
    // A time ahead of the clock would keep the page for as long.
    return askedAt > now || now - askedAt > FRESH_SECONDS;
}

bool LoginModel::setLoginNoticeData(const ZV::Json& data) {
    const auto version = ZV::asInt64(ZV::member(data, "version"));
    const ZV::Json& list = ZV::member(data, "bulletin_list");
    // A refused answer leaves the old bulletins, the flag and the stored version untouched.
    if (!version || !list.is_structured()) return false;
    _noticeData.clear();
    for (const auto& entry : list.items()) {
        if (entry.value().is_object()) _noticeData.push_back(readBulletin(entry.key(), entry.value()));
    }
    // Keys arrive as text, where "10" sorts before "2"; the numeric ids put 2 first.
    std::ranges::sort(_noticeData, {}, &LoginBulletin::id);

    Preferences& preferences = game().preferences();
    // The comparison must come before the store below, or the versions would always be equal.
    _isNoticeVersionChange = *version != preferences.getInt(LoginDefine::LOGINNOTICE_VERSION);
    preferences.setInt(LoginDefine::LOGINNOTICE_VERSION, *version);
    return _isNoticeVersionChange;
}

// With bulletins of versions 3, 7, 5 and a changed list version of 7, this gives 2. An unchanged
// list, an empty one or one without a match gives 1.
int LoginModel::getLoginNoticeChangedVersionId() const {
    const auto version = game().preferences().getInt(LoginDefine::LOGINNOTICE_VERSION);
    const auto changed = std::ranges::find(_noticeData, version, &LoginBulletin::version);
    if (!_isNoticeVersionChange || changed == _noticeData.end()) return 1;
    return static_cast<int>(changed - _noticeData.begin()) + 1;
}
