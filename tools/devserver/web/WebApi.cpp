/*
 * Answers the signed calls of a game client with JSON. A request is a form whose data field is a
 * second form: answer picks the call by its path, checks the signature over the outer form, then
 * unpacks the inner one and hands it to the call. A call gives its data, or nothing when it
 * refuses, and answer wraps either in the same envelope of status and errorcode. The server lists
 * share one server record and look up the account's character in the AccountRoll, while the two
 * payment calls go through the PayDesk.
 */
#include "devserver/web/WebApi.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <map>

#include <nlohmann/json.hpp>

#include "core/utils/Common.h"
#include "core/utils/Url.h"
#include "devserver/web/AccountRoll.h"
#include "devserver/web/PayDesk.h"
#include "platform/base/Log.h"
#include "platform/base/Numbers.h"
#include "platform/net/Md5.h"

namespace dev {
namespace {

using nlohmann::json;
using Fields = std::map<std::string, std::string>;

constexpr auto SERVER_NAME = "青岚初境";
constexpr auto LOOPBACK = "127.0.0.1";
constexpr int SERVER_PAGE_SIZE = 10;

// Splits before it decodes, so that an encoded "&" or "=" stays inside its value:
// "data=a%3D1%26b%3D2&sign=x" gives data "a=1&b=2" and sign "x", and a second pass over data then
// gives a and b. Only the first "=" of a pair divides it. A pair without one is dropped, and of a
// repeated name the last value counts.
Fields parseForm(std::string_view form) {
    Fields fields;
    for (const std::string& pair : Common::split(form, "&")) {
        const auto equals = pair.find('=');
        if (equals != std::string::npos)
            fields[Url::urlDecode(pair.substr(0, equals))] = Url::urlDecode(pair.substr(equals + 1));
    }
    return fields;
}

std::string webAddress(const WebApi& api) {
    return fmt::format("http://{}:{}", LOOPBACK, api.webPort);
}

json serverRecord(const WebApi& api) {
    return {{"srv_id", SERVER_ID},         {"srv_name", SERVER_NAME}, {"srv_type", 1},       {"domain", LOOPBACK},
            {"client_port", api.gamePort}, {"status", "1"},           {"style_status", "0"}, {"is_recommend", "1"},
            {"is_hot_update", "0"},        {"open_time", 0}};
}

json serversById(const WebApi& api) {
    return {{std::to_string(SERVER_ID), serverRecord(api)}};
}

json updateInfo(const WebApi& api, Fields&) {
    return {{"hot_update_url", webAddress(api) + "/update"}, {"client_version", 0}, {"min_version", 0}};
}

json defaultServer(const WebApi& api, Fields&) {
    return {{"srv_info", serverRecord(api)}};
}

/// The account's character, by server and then by character, as the lists of servers name it.
json charactersOf(const WebApi& api, const std::string& account) {
    const auto entry = api.accountRoll ? api.accountRoll->find(account) : std::nullopt;
    // An explicit object, because a default json would be written as null where the lists
    // otherwise hold an object.
    if (!entry) return json::object();
    const json record{{"level", entry->level},
                      {"vip_level", entry->vipLevel},
                      {"sex", entry->sex},
                      {"player_name", entry->name},
                      {"last_update_time", entry->lastSeen}};
    // Two levels of keys: character "c7" on server 1 gives {"1": {"c7": {...}}}.
    return {{std::to_string(SERVER_ID), {{entry->characterId, record}}}};
}

json allServers(const WebApi& api, Fields& fields) {
    return {{"srv_list", serversById(api)},
            {"group_list", json::array({{{"type_name", "开发服"}, {"srv_type", 1}}})},
            {"my_srv_player_info", charactersOf(api, fields["user_name"])}};
}

json recommendedServers(const WebApi& api, Fields& fields) {
    const json characters = charactersOf(api, fields["user_name"]);
    return {{"recommend_list", serversById(api)},
            {"player_srv_list", characters.empty() ? json::object() : serversById(api)},
            {"player_list", characters},
            {"page_size", SERVER_PAGE_SIZE},
            {"srv_count", 1}};
}

json serverPage(const WebApi& api, Fields& fields) {
    // One server fills only the first page. Another page number, or none, gives an empty array,
    // which is still a success.
    return fields["page_num"] == "1" ? json::array({serverRecord(api)}) : json::array();
}

json webLogin(const WebApi& api, Fields& fields) {
    return {{"account_id", fields["account_id"]},
            {"time", std::time(nullptr)},
            {"token", ZV::MD5(fields["account_id"] + api.key)},
            {"adult", 1}};
}

// An order is placed at the price of the goods it names; another goods or price places none.
std::optional<json> payOrder(const WebApi& api, Fields& fields) {
    if (!api.payDesk) return std::nullopt;
    // The money is a decimal number, but the desk compares whole hundredths exactly, so the
    // product is rounded: 0.29 * 100 is 28.999999999999996 in doubles, which truncation would make
    // 28 and not 29. Text that is no number counts as 0.
    const auto hundredths = std::llround(parseNumber(fields["money"]).value_or(0) * 100);
    const auto orderId = api.payDesk->place(fields["player_id"], fields["itemId"], hundredths, std::time(nullptr));
    if (!orderId) return std::nullopt;
    // The address begins with "/Pay/notify/", so a post to it is matched in WEB_CALLS and reaches
    // payNotice.
    return json{{"order_id", *orderId}, {"url", webAddress(api) + "/Pay/notify/g/5"}};
}

// The platform's notice of a payment. A repeated or late one succeeds and credits nothing.
std::optional<json> payNotice(const WebApi& api, Fields& fields) {
    if (!api.payDesk) return std::nullopt;
    // Unlike an order's money, this amount is already in hundredths: an order placed with money 6
    // is matched by 600. A missing or unreadable amount becomes -1, which fits no order with a
    // price of zero or more.
    const auto amount = parseInteger(fields["amount"]).value_or(-1);
    if (api.payDesk->notify(fields["orderId"], fields["itemId"], amount) == PayDesk::Notice::Refused)
        return std::nullopt;
    return json::object();
}

json bulletin(const char* tab, const char* title, const char* content) {
    // The title and content go out URL-encoded inside the JSON, while the tab's name stays plain.
    return {{"type_name", tab}, {"title", Url::urlEncode(title)}, {"content", Url::urlEncode(content)}, {"version", 1}};
}

json bulletins(const WebApi&, Fields&) {
    const json list{
        {"1", bulletin("欢迎", "欢迎来到 Velmira",
                       "这里是运行在本机的开发服务器。\n输入任意账号即可创建角色，角色会保存在本机。\n\nThis is the "
                       "development server on your own machine. Type any account name to play.")},
        {"2",
         bulletin("指南", "新手指南",
                  "点击左侧的任务即可自动寻路。\n点击地面或拖动摇杆移动，点击右下角的按钮释放技能。\n\nClick a task on "
                  "the left and your character walks there. Click the ground or drag the stick to walk; the round "
                  "buttons at the bottom right strike and cast skills.")}};
    return {{"version", 1}, {"bulletin_list", list}};
}

json errorReport(const WebApi&, Fields& fields) {
    log_warn("a client reports: {}", fields["content"]);
    return json::object();
}

/// A call that every well-signed request gets its answer from.
template <json (*call)(const WebApi&, Fields&)>
std::optional<json> always(const WebApi& api, Fields& fields) {
    // The json turns into a filled optional, so a call wrapped like this never reaches the
    // refusal. That is why its rows in WEB_CALLS need no refusal text.
    return call(api, fields);
}

// Searched from the top by prefix, and the first match wins. No path here begins another; a
// shorter one added above a longer one would take its requests. The closing slash counts too:
// "/User/Login" without it matches nothing.
constexpr struct {
    std::string_view path;
    /// None refuses the request with `refusal`.
    std::optional<json> (*data)(const WebApi&, Fields&);
    std::string_view refusal = {};
} WEB_CALLS[] = {
    {"/ApiServer/getHotUpdateInfo/", always<updateInfo>},
    {"/ApiServer/getPfParaCfg/", always<updateInfo>},
    {"/ApiServer/getDefaultPfSrv/", always<defaultServer>},
    {"/ApiServer/getPfSrvList/", always<allServers>},
    {"/ApiServer/getRecommendAndLoginPfSrvList/", always<recommendedServers>},
    {"/ApiServer/getPfSrvPageList/", always<serverPage>},
    {"/User/Login/", always<webLogin>},
    {"/Pay/order/", payOrder, "no such goods at that price"},
    {"/Pay/notify/", payNotice, "no such order"},
    {"/Api/Bulletin/getLoginBulletins/", always<bulletins>},
    {"/Api/ClientServer/clientBugLogs/", always<errorReport>},
};

}  // namespace

std::optional<std::string> WebApi::answer(std::string_view path, std::string_view form) const {
    const auto call = std::ranges::find_if(WEB_CALLS, [path](const auto& each) { return path.starts_with(each.path); });
    // Only an unknown path gives no answer at all. A bad signature or a refused call still gets
    // JSON, with status 0.
    if (call == std::end(WEB_CALLS)) return std::nullopt;
    Fields envelope = parseForm(form);
    // The digest covers the data as decoded once, followed directly by the time and the key, so a
    // signer has to join the unencoded text in that order. A missing field counts as empty. The
    // inner form is not parsed until this has passed.
    if (!ZV::isSameDigest(envelope["sign"], ZV::MD5(envelope["data"] + envelope["time"] + key))) {
        return json{{"status", 0}, {"errorcode", "bad signature"}}.dump();
    }
    Fields fields = parseForm(envelope["data"]);
    const std::optional<json> data = call->data(*this, fields);
    if (!data) return json{{"status", 0}, {"errorcode", call->refusal}}.dump();
    // Fields sent by the client can come back in the data, as the account id does at login. With
    // the default handler, dump throws on text that is not valid UTF-8; replace puts a substitute
    // character there instead.
    return json{{"status", 1}, {"errorcode", 0}, {"data", *data}}.dump(-1, ' ', false, json::error_handler_t::replace);
}

// Valid only once webPort holds the port really taken, since each address is built from it. The
// paths for updates, voices and words must agree with the routes of WebPort, and WEB_KEY is the
// key that answer checks signatures with.
std::string WebApi::clientSettings() const {
    const std::string web = webAddress(*this);
    const json server{{"sid", SERVER_ID}, {"name", SERVER_NAME}, {"ip", LOOPBACK}, {"port", gamePort},
                      {"state", 1},       {"recommend", true},   {"group", 1}};
    return json{{"WebUrl", web},
                {"ServerWebUrl", web},
                {"SdkWebUrl", web},
                {"UpdateURL", web + "/update"},
                {"ChatVoiceServer", web + "/voice"},
                {"ShieldedFontLibraryUrl", web + "/words.txt"},
                {"WEB_KEY", key},
                {"SvrList", json::array({server})}}
        .dump(2);
}

}  // namespace dev
