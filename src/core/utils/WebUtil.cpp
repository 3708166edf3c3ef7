/*
 * Talks to the web services for updates, login, pay orders, notices, word lists, voice files and
 * error reports. Most requests go through post, which signs the fields, sends them and hands the
 * decoded answer to a handler. The handlers test in a fixed order: transport, then JSON object,
 * then status, then the fields they need, and touch the session or the SDK only after that.
 * Transport failures draw on one attempt count, requestTimes, shared by these requests and by
 * ServerListRequests; when it is used up, or an answer is malformed, most flows show the retry
 * window.
 */
#include "core/utils/WebUtil.h"

#include <algorithm>

#include "core/Config.h"
#include "core/GameHooks.h"
#include "core/GameMode.h"
#include "core/Host.h"
#include "core/Timer.h"
#include "core/WordFilters.h"
#include "core/base/EventBus.h"
#include "core/sdk/PlatformSession.h"
#include "core/sdk/Sdk.h"
#include "core/sdk/SdkEvents.h"
#include "core/update/DownloadExtLogic.h"
#include "core/update/HotUpdateLogic.h"
#include "core/update/VersionData.h"
#include "core/utils/Lang.h"
#include "core/utils/WebResponse.h"
#include "platform/base/Clock.h"
#include "platform/base/Guard.h"
#include "platform/base/Log.h"
#include "platform/base/Numbers.h"
#include "platform/net/Md5.h"
#include "texts/common.h"

namespace {

namespace WebCode = GameConsts::ERROR_CODE;

constexpr int MAX_WEB_ATTEMPTS = 3;
// Only long enough to hand the repeat to the timer.
constexpr double RETRY_BUTTON_DELAY = 0.01;
constexpr int BULLETIN_TIMEOUT = 1000;
constexpr int STATUS_LOGIN_EXPIRED = 1012;
constexpr std::size_t SHIELDED_WORDS_OFFSET = 4;

// Two channels resell for several platforms, and name the real one in a sub-channel.
constexpr char PFID_IN_SUB_CHANNEL[] = "3";
constexpr char PFID_IN_SUB_CHANNEL2[] = "59";

// A reference to the SDK's own record, so what storeWebLogin writes through it is seen by the
// later requests.
UserSdkInfo& userSdkInfo() {
    return Sdk::get().Info.getUserSdkInfo();
}

std::string deviceTimeText() {
    return std::to_string(floorToInt<std::int64_t>(game().clock().unixSeconds()));
}

// Empty when no version record exists; the request is still sent.
std::string packageVersionText() {
    const auto record = VersionData::get().getVersionInfo();
    return record ? numberText(record->packageVersion) : std::string();
}

// The channel becomes one path segment, so it is encoded; pfname is appended as configured.
std::string sdkWebUrl(const std::string& path) {
    const Config& config = game().config();
    return config.SdkWebUrl + path + "/pf/" + Url::urlEncode(userSdkInfo().channel) + "/p/" + config.pfname;
}

// Works on a copy of the platform's login fields, so the defaults added here do not flow back into
// the SDK record.
Url::Params makeLoginFields(const WebUtil& web) {
    const SdkInfo& info = Sdk::get().Info;
    const DeviceInfo& device = info.getDeviceInfo();
    SdkInfo::LoginExt fields = info.getLoginExt();
    // Inserting keeps what the platform has stated under the same name.
    fields.insert({
        {"deviceId", ""},
        {"ip", "localhost"},
        {"mobile", ""},
        {"player_id", ""},
        {"srv_id", "300001"},
        {"step", "0"},
        {"account_id", info.getUserId().value_or("")},
        {"sid", info.getLoginToken().value_or("")},
        {"pf_id", web.getPfid()},
        {"channel", web.getChannnel()},
        {"sub_pf", web.getSubChannel()},
        {"test_mode", userSdkInfo().isDebugMode ? "1" : "0"},
        {"devOS", std::to_string(web.getDevOS())},
        {"devVer", device.versionRelease.value_or("1")},
        {"device", device.model.value_or("1")},
        {"uuid", device.deviceId.value_or("1")},
        {"channel_id", web.getChannnel()},
        {"deviceTime", deviceTimeText()},
        {"version", packageVersionText()},
    });
    // devVer falls back to "1", but devVersion is left out altogether when the system version is
    // unknown.
    if (device.versionRelease) fields.emplace("devVersion", *device.versionRelease);
    return {fields.begin(), fields.end()};
}

// Needs an answer that onLoginAnswer has checked: value() throws if account_id, time or token is
// absent. The optional fields differ in their fallback: a missing `adult` returns to the default
// of a fresh session, while a missing access_token or channel keeps the present value.
void storeWebLogin(const WebResponse& response) {
    const auto text = [&](const char* name) { return ZV::scalarText(response.field(name)); };
    SdkInfo& info = Sdk::get().Info;
    PlatformSession& session = *game().hooks().getSession();
    session.account = text("account_id").value();
    session.loginTime = ZV::asInt64(response.field("time")).value();
    session.token = text("token").value();
    session.fcm = ZV::asInt(response.field("adult")).value_or(PlatformSession().fcm);
    session.access_token = text("access_token").value_or(session.access_token);
    userSdkInfo().webRealChannel = text("channel").value_or(userSdkInfo().webRealChannel);
    // Must come before loginRsp, which is given the uid read back from here. Without a user_id the
    // account stands in for it.
    info.setSdkUid(text("user_id").value_or(session.account));
    info.setUserId(session.account);
    Sdk::get().User.loginRsp(*info.getSdkUid(), session.access_token);
}

// The body starts with one digit for the level, and the words begin at byte 4, divided by "|". On
// a failed transfer the words and the level stay as they were.
void loadShieldedWords(const ZV::HttpResponse& response) {
    if (!response.ok()) return log_info("the shielded-word list is not available: {}", response.status);
    const std::string_view text = response.body;
    // A first character that is no number, or an empty body, leaves the level unchanged.
    if (const auto level = parseInteger(text.substr(0, 1))) {
        game().hooks().getSession()->shieldedLevel = static_cast<int>(*level);
    }
    // The min keeps the offset within the text, since substr throws when it starts past the end; a
    // shorter body loads an empty list.
    WordFilters::get().chatFilterUtil.loadKeywords(text.substr(std::min(text.size(), SHIELDED_WORDS_OFFSET)), "|");
}

}  // namespace

// Channel "59" is named by subChannel2, channel "3" by subChannel, and any other channel by
// itself.
std::string WebUtil::getPfid() const {
    const UserSdkInfo& user = userSdkInfo();
    if (user.channel == PFID_IN_SUB_CHANNEL2) return user.subChannel2;
    return user.channel == PFID_IN_SUB_CHANNEL ? user.subChannel : user.channel;
}

std::string WebUtil::getChannnel() const {
    return userSdkInfo().subChannel;
}

// Channel "3" sends "0" here, while getPfid already gives its subChannel as the platform.
std::string WebUtil::getSubChannel() const {
    return userSdkInfo().channel == PFID_IN_SUB_CHANNEL ? "0" : userSdkInfo().subChannel2;
}

// 2 stands for iOS and 1 for everything else, Windows included.
int WebUtil::getDevOS() const {
    return Sdk::get().isIos ? 2 : 1;
}

// The version code with the system number behind it: code 12 gives "12.2" on iOS and "12.1"
// elsewhere.
std::string WebUtil::getAppVersion() const {
    return numberText(Sdk::get().Info.getDeviceInfo().versionCode) + "." + std::to_string(getDevOS());
}

// The fields are encoded once to form `data` and again as a value of the outer form. The signature
// covers the once-encoded text, the time and the key, in that order. The time is read once,
// because the signed time and the sent one must be the same text.
std::string WebUtil::makeUrlData(const Url::Params& fields) const {
    const std::string data = Url::makeData(fields);
    const std::string time = deviceTimeText();
    return Url::makeData({{"data", data}, {"time", time}, {"sign", ZV::MD5(data + time + game().config().WEB_KEY)}});
}

// onAnswer also runs for a failed transfer, so a handler has to look at http.ok() before it judges
// the JSON. Without a timeout the request keeps the default of HttpRequest.
void WebUtil::post(const std::string& url, const Url::Params& fields, Callback<void(const WebResponse&)> onAnswer,
                   std::optional<int> timeoutMilliseconds) const {
    ZV::HttpRequest request{.url = url, .form = makeUrlData(fields)};
    // The request counts in seconds: 800 milliseconds become 0.8.
    if (timeoutMilliseconds) request.timeout = *timeoutMilliseconds / 1000.0;
    const auto decode = [onAnswer, url](const ZV::HttpResponse& http) {
        ZV::Json json = ZV::parseJson(http.body);
        // A null value is passed on all the same; the is_object tests in the handlers turn it
        // down.
        if (http.ok() && json.is_null()) log_warn("the answer to {} is no JSON value and was refused", url);
        onAnswer({http, std::move(json)});
    };
    game().host().http.send(std::move(request), {this, decode});
}

// Permits a repeat and counts it in one step, so call it only when the repeat will follow. With a
// limit of 3 and a count of 1 it agrees twice, leaving the count at 3, and then refuses. While no
// count is set it refuses at once.
bool WebUtil::takeRetry(int limit) {
    if (!requestTimes || *requestTimes >= limit) return false;
    ++*requestTimes;
    return true;
}

// Shows the code in brackets on a second line, or the plain message when there is none. The
// request is started by the timer instead of directly from the button's handler.
void WebUtil::showRetryUI(Callback<> request, const std::optional<std::string>& code) {
    const std::string failed = lang(text::RequestFailedRetry);
    game().hooks().showMessageWithButton(
        lang(text::PromptTitle), code ? fmt::format("{}\n({})", failed, *code) : failed, "重试",
        {this, [this, request] { game().timer().delayCallback(RETRY_BUTTON_DELAY, {this, request}); }});
}

void WebUtil::onError(const std::string& text) const {
    game().hooks().showMsgOnNode("充值异常" + text);
}

// True means the address has been handed to both updaters. False means that a repeat or the retry
// window is already arranged, so the caller must do nothing more.
bool WebUtil::acceptUpdateAddress(const WebResponse& response, const char* versionField, const Callback<>& again) {
    const auto refuse = [&](const auto& code, bool mayRetry = false) {
        // takeRetry is asked only where a repeat may help, on a transport failure or a refused
        // status. A malformed answer goes to the window without using up an attempt.
        mayRetry&& takeRetry(MAX_WEB_ATTEMPTS) ? again() : showRetryUI(again, code);
        return false;
    };
    if (!response.http.ok()) return refuse(WebCode::WEB_UPDATE1, true);
    if (!response.json.is_object()) return refuse(WebCode::WEB_UPDATE2);
    if (!response.hasStatus(WebResponse::SUCCESS)) return refuse(response.errorcode(), true);
    const auto address = ZV::asText(response.field("hot_update_url"));
    if (!address) return refuse(WebCode::WEB_UPDATE3);
    // Tested before the address is stored, so a refused answer changes neither updater.
    if (!ZV::asNumber(response.field(versionField))) return refuse(WebCode::WEB_UPDATE4);

    HotUpdateLogic::get().setUpdateUrl(*address);
    DownloadExtLogic::get().setUpdateUrl(*address);
    return true;
}

// The callback hears only true; a failure ends in a repeat or the retry window, both of which come
// back here with the same callback.
void WebUtil::requestUpdate(Callback<void(bool)> callback) {
    const Callback<> again{this, [this, callback] { requestUpdate(callback); }};
    const auto onAnswer = [this, callback, again](const WebResponse& response) {
        if (acceptUpdateAddress(response, "client_version", again)) callback(true);
    };
    post(game().config().ServerWebUrl + "/ApiServer/getHotUpdateInfo/g/5",
         {{"pf_id", getPfid()}, {"version", getAppVersion()}, {"devOS", std::to_string(getDevOS())}}, {this, onAnswer});
}

// The callback gets false when a new app package is needed, and true when the installed one can go
// on to the hot update.
void WebUtil::requestUpdateNew(Callback<void(bool)> callback) {
    const double versionCode = Sdk::get().Info.getDeviceInfo().versionCode;
    const Callback<> again{this, [this, callback] { requestUpdateNew(callback); }};
    const auto onAnswer = [this, callback, again, versionCode](const WebResponse& response) {
        if (!acceptUpdateAddress(response, "min_version", again)) return;
        const auto downloadUrl = ZV::asText(response.field("download_url"));
        // Both a download address and a higher version are needed: min_version 12 against an
        // installed 11 asks for a new app, but without download_url the hot update goes on.
        // acceptUpdateAddress has already made sure that min_version is a number.
        const bool needsNewApp = downloadUrl && ZV::asNumber(response.field("min_version")) > versionCode;
        if (needsNewApp) _downloadUrlForNew = downloadUrl;
        callback(!needsNewApp);
    };
    const Url::Params fields = {{"pf_id", getPfid()},
                                {"version", numberText(versionCode)},
                                {"srv_farm_name", game().config().ServerGroup},
                                {"tag", std::to_string(getDevOS())}};
    post(game().config().ServerWebUrl + "/ApiServer/getPfParaCfg/g/5", fields, {this, onAnswer});
}

// Falls back to the server's jump page for this platform when requestUpdateNew has kept no
// address.
void WebUtil::openPackUrl() const {
    const std::string page = game().config().ServerWebUrl + "/ApiServer/newPackageUploadJump/g/5";
    Sdk::get().Util.openUrl(_downloadUrlForNew.value_or(Url::makeURL(page, {{"pf_id", getPfid()}})));
}

void WebUtil::requestLogin() {
    // Clears the server choice of the earlier login; ServerListRequests drops a default-server
    // answer while this is not 0.
    game().hooks().getSession()->serverId = 0;
    post(sdkWebUrl("/User/Login/g/5"), makeLoginFields(*this), {this, &WebUtil::onLoginAnswer});
}

void WebUtil::onLoginAnswer(const WebResponse& response) {
    const Callback<> again{this, &WebUtil::requestLogin};
    if (!response.http.ok()) return takeRetry(MAX_WEB_ATTEMPTS) ? again() : showRetryUI(again, WebCode::WEB_LOGIN1);
    if (!response.json.is_object()) return showRetryUI(again, WebCode::WEB_LOGIN2);
    // The same token would be refused again; the login screen asks the platform for a new one.
    if (response.hasStatus(STATUS_LOGIN_EXPIRED)) {
        return showRetryUI(game().hooks().doBackLogin, response.errorcode());
    }
    if (!response.hasStatus(WebResponse::SUCCESS)) return showRetryUI(again, response.errorcode());
    // storeWebLogin reads these three without a fallback, so they are tested before anything in
    // the session changes.
    if (!response.field("account_id").is_string() || !response.field("time").is_number() ||
        !response.field("token").is_string()) {
        return showRetryUI(again, WebCode::WEB_LOGIN3);
    }
    storeWebLogin(response);
    game().hooks().onRequestLogin();
}

void WebUtil::requestPayGoods(const PayGoods& goods) {
    // The caller must have found out beforehand that the platform takes goods payments.
    ensure(userSdkInfo().isPayGoods, "the platform takes no goods payments");
    const SdkInfo& info = Sdk::get().Info;
    // Channel "59" identifies the account by its SDK uid, the others by the user id.
    const auto& account = userSdkInfo().channel == PFID_IN_SUB_CHANNEL2 ? info.getSdkUid() : info.getUserId();
    const PlatformPlayer player = game().hooks().getPlatformPlayer();
    const Url::Params fields = {
        {"devOS", std::to_string(getDevOS())},
        {"pf_id", getPfid()},
        {"channel", getChannnel()},
        {"sub_pf", getSubChannel()},
        {"srv_id", std::to_string(game().hooks().getSession()->payServerId)},
        {"account_id", account.value_or("")},
        {"player_id", player.playerId},
        {"itemId", goods.item_id},
        {"money", numberText(goods.price())},
        {"moneyType", goods.money_type},
        {"player_name", player.playerName},
        {"level", std::to_string(player.level)},
    };
    // The goods and the id of the ordering player are copied into the handler. The current player
    // is read again when the answer comes, as another may have entered in between. That path still
    // fires an empty SdkPayAnswer, so listeners learn that the order has ended.
    post(sdkWebUrl("/Pay/order/g/5"), fields,
         {this, [this, goods, placedBy = player.playerId](const WebResponse& response) {
              // An answer for a player who has gone starts no payment.
              if (game().hooks().getPlatformPlayer().playerId != placedBy) {
                  log_warn("the pay order of player {} is answered after that player left", placedBy);
                  return fireGlobalEvent(Event::SdkPayAnswer{});
              }
              onOrderAnswer(response, goods);
          }});
}

// Ends in one of three ways: the order is placed again, SdkPayAnswer is fired with the message
// shown to the player, or the SDK payment begins. The first argument of `refuse` goes to the log,
// the second to the player.
void WebUtil::onOrderAnswer(const WebResponse& response, const PayGoods& goods) {
    const auto refuse = [this](const auto& logged, const std::string& shown) {
        log_error("pay order failed ({})", logged);
        onError(shown);
        fireGlobalEvent(Event::SdkPayAnswer{.message = shown});
    };
    if (!response.http.ok()) {
        // The repeat goes through requestPayGoods from the start, so its fields, time and
        // signature are made anew.
        if (takeRetry(MAX_WEB_ATTEMPTS)) return requestPayGoods(goods);
        onError("c501");
        return fireGlobalEvent(Event::SdkPayAnswer{.message = "c501"});
    }
    if (!response.json.is_object()) return refuse(WebCode::WEB_GOODS2, "c502");
    if (!response.hasStatus(WebResponse::SUCCESS)) {
        const std::string code = response.errorcode().value_or("");
        return refuse(code, "response errorCode = " + code);
    }
    const auto orderId = ZV::asText(response.field("order_id"));
    const auto notifyUrl = ZV::asText(response.field("url"));
    // The SDK needs both the order id and the notify address, so the payment starts only when both
    // are text.
    if (!orderId || !notifyUrl) return refuse(WebCode::WEB_GOODS3, "c503");

    // Gives texts of the form "orderId=A1#itemId=7#pf_id=3".
    const std::string ext = "orderId=" + *orderId + "#itemId=" + goods.item_id + "#pf_id=" + getPfid();
    Sdk::get().User.payGoods(*orderId, goods, *notifyUrl, ext);
}

// A notice is optional, so failures stay silent: once the repeats are used up, or when the answer
// is no object, the callback does not run and no window appears. The callback gets the whole
// answer with its status, not just `data`.
void WebUtil::requestLoginNotice(Callback<void(const ZV::Json&)> callback) {
    const auto onAnswer = [this, callback](const WebResponse& response) {
        if (!response.http.ok()) {
            if (takeRetry(MAX_WEB_ATTEMPTS)) requestLoginNotice(callback);
        } else if (response.json.is_object()) {
            callback(response.json);
        }
    };
    post(game().config().WebUrl + "/Api/Bulletin/getLoginBulletins/g/5",
         {{"pf_id", getPfid()}, {"channel_id", userSdkInfo().webRealChannel}}, {this, onAnswer}, BULLETIN_TIMEOUT);
}

void WebUtil::requestShieldedFontLibrary() {
    // Goes to the HTTP host directly, because the list is plain text, which post would try to
    // parse as JSON.
    game().host().http.send({.url = game().config().ShieldedFontLibraryUrl}, {this, &loadShieldedWords});
}

// The name travels in the query and is therefore encoded. The callback learns only whether the
// transfer succeeded; the body of the answer is not read.
void WebUtil::uploadVoice(const std::string& path, Callback<void(bool)> callback, const std::string& fileName) {
    game().host().http.send(
        {.url = game().config().ChatVoiceServer + "/upload.php?fileName=" + Url::urlEncode(fileName),
         .upload = {{"inputfile", path}}},
        {this, [callback](const ZV::HttpResponse& response) { callback(response.ok()); }});
}

// Sends one report and then ignores further calls while the flag is set, so a request that fails
// again and again does not send one each time.
void WebUtil::uploadError(const std::string& text) {
    if (_isErrorReported || Sdk::get().isWin32) return;
    const Ptr<PlatformSession> session = game().hooks().getSession();
    const PlatformPlayer player = game().hooks().getPlatformPlayer();
    // Without a session there is no account to name, and player id "0" is not reported.
    if (!session || player.playerId == "0") return;

    // Set after the tests above, so a skipped call does not use up the report, and before posting,
    // so a report that fails to arrive is not sent again.
    _isErrorReported = true;
    const Url::Params fields = {
        {"dateTime", "0"},
        {"flag", ""},
        {"ip", "localhost"},
        {"mobile", ""},
        {"version", packageVersionText()},
        {"devOS", std::to_string(getDevOS())},
        {"pf_id", getPfid()},
        {"channel", getChannnel()},
        {"srv_id", std::to_string(session->serverId)},
        {"accountId", session->account},
        {"device", Sdk::get().Info.getDeviceText()},
        {"content", text},
        {"playerId", player.playerId},
        {"playerName", player.playerName},
    };
    post(game().config().WebUrl + "/Api/ClientServer/clientBugLogs/g/5", fields,
         {this, [](const WebResponse& response) { log_info("error report answered: {}", response.http.body); }});
}
