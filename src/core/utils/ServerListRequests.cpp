/*
 * Posts the server-list queries through WebUtil and takes their answers along one path: send,
 * onAnswer, store, finish. The Request is copied into the callbacks, so a repeat asks for the same
 * kind and page and still ends in the same callback. A transport failure is repeated by timer
 * while WebUtil's attempt count allows it, and after that the built-in list is used. An answer
 * that arrives but cannot be used leads to the retry window, and the caller's callback waits until
 * a later attempt succeeds or falls back.
 */
#include "core/utils/ServerListRequests.h"

#include <algorithm>

#include "core/Config.h"
#include "core/GameHooks.h"
#include "core/GameMode.h"
#include "core/Timer.h"
#include "core/sdk/PlatformSession.h"
#include "core/sdk/Sdk.h"
#include "core/utils/ServerListAnswers.h"
#include "core/utils/WebResponse.h"
#include "core/utils/WebUtil.h"
#include "platform/base/Log.h"

namespace {

constexpr int MAX_LIST_ATTEMPTS = 20;
constexpr double LIST_RETRY_DELAY = 0.15;
// Milliseconds. The wait grows with the attempt count: a count of 1 gives 800, a count of 20 gives
// 4600.
constexpr int LIST_TIMEOUT_BASE = 600;
constexpr int LIST_TIMEOUT_PER_ATTEMPT = 200;
constexpr char LOGIN_CODE_FIELD[] = "login_code";

}  // namespace

void ServerListRequests::requestDefaultServerList(Callback<> callback) {
    send({Kind::DEFAULT_SERVER, "/ApiServer/getDefaultPfSrv/g/5", callback});
}

void ServerListRequests::requestServerList(Callback<> callback) {
    send({Kind::FULL_LIST, "/ApiServer/getPfSrvList/g/5", callback});
}

void ServerListRequests::requestRecommendAndLoginPfSrvList(Callback<> callback, std::optional<int> page) {
    if (page) return send({Kind::PAGE, "/ApiServer/getPfSrvPageList/g/5", callback, *page});
    send({Kind::RECOMMENDED, "/ApiServer/getRecommendAndLoginPfSrvList/g/5", callback});
}

// Runs anew for each send, so a repeated request carries the account and token the session holds
// at that moment.
Url::Params ServerListRequests::makeFields(const Request& request) const {
    const PlatformSession& session = *game().hooks().getSession();
    Url::Params fields = {{"player_info", "1"},
                          {"pf_id", _web.getPfid()},
                          {"channel_id", _web.getChannnel()},
                          {"user_name", session.account},
                          {LOGIN_CODE_FIELD, session.token},
                          {"part_id", std::to_string(Sdk::get().Info.getDeviceInfo().part_id)}};
    if (!Sdk::get().isWin32) fields.emplace_back("version", _web.getAppVersion());
    if (request.kind == Kind::PAGE) fields.emplace_back("page_num", std::to_string(request.page));
    if (request.kind == Kind::DEFAULT_SERVER) {
        fields.emplace_back("type", "1");
        // An account without a remembered server sends no srv_id at all, rather than a zero.
        const auto lastServer = game().hooks().getHistoryServerId(session.account);
        if (lastServer) fields.emplace_back("srv_id", std::to_string(*lastServer));
    }
    return fields;
}

void ServerListRequests::send(const Request& request) {
    // The lambda holds its own copy of the request, because the answer comes after the caller's
    // reference may have ended.
    _web.post(game().config().ServerWebUrl + request.path, makeFields(request),
              {this, [this, request](const WebResponse& response) { onAnswer(request, response); }},
              LIST_TIMEOUT_BASE + LIST_TIMEOUT_PER_ATTEMPT * _web.requestTimes.value_or(1));
    // onAnswer clears the busy sign on each path except a timed repeat, where it stays up until
    // the next answer.
    game().hooks().showServerListBusy(true);
}

Callback<> ServerListRequests::again(const Request& request) {
    return {this, [this, request] { send(request); }};
}

void ServerListRequests::onAnswer(const Request& request, const WebResponse& response) {
    const GameHooks& hooks = game().hooks();
    const bool isDefault = request.kind == Kind::DEFAULT_SERVER;
    // Tested before the transport result, so once a server is chosen a failed default query is not
    // repeated or reported either. WebUtil::requestLogin sets serverId back to 0, which opens this
    // path again.
    if (isDefault && hooks.getSession()->serverId != 0) return hooks.showServerListBusy(false);
    if (!response.http.ok()) return onTransportFailure(request, response);

    hooks.showServerListBusy(false);
    if (!response.json.is_object()) return _web.showRetryUI(again(request), GameConsts::ERROR_CODE::WEB_SERVER2);
    const bool isPaged = request.kind == Kind::RECOMMENDED || request.kind == Kind::PAGE;
    // storePage returns no verdict, so the shape of `data` has to be tested here: a success status
    // with a plain number or null as data counts as refused.
    if (!response.hasStatus(WebResponse::SUCCESS) || (isPaged && !response.data().is_structured())) {
        return _web.showRetryUI(again(request), response.errorcode());
    }
    // The session is unchanged when store returns false, so the retry starts from the same state.
    if (!store(request, response)) return _web.showRetryUI(again(request), GameConsts::ERROR_CODE::WEB_SERVER3);
    finish(request, isDefault ? hooks.refreshDefaultServerShow : hooks.updateHistoryServer);
}

bool ServerListRequests::store(const Request& request, const WebResponse& response) {
    PlatformSession& session = *game().hooks().getSession();
    switch (request.kind) {
        case Kind::DEFAULT_SERVER: return ServerListAnswers::storeDefaultServer(session, response.data());
        case Kind::FULL_LIST: return ServerListAnswers::storeFullList(session, response.data());
        case Kind::RECOMMENDED: return ServerListAnswers::storeRecommended(session, response.data());
        case Kind::PAGE: ServerListAnswers::storePage(session, request.page, response.data()); return true;
    }
    return false;
}

void ServerListRequests::onTransportFailure(const Request& request, const WebResponse& response) {
    log_error("server list request failed with HTTP status {} {}", response.http.status, response.http.error);
    Url::Params fields = makeFields(request);
    // The report repeats the fields of the request but leaves the login token out.
    std::erase_if(fields, [](const auto& field) { return field.first == LOGIN_CODE_FIELD; });
    _web.uploadError(ZV::jsonText({{"url", game().config().ServerWebUrl + request.path},
                                   {"arg", _web.makeUrlData(fields)},
                                   {"status", response.http.status},
                                   {"response", response.http.body}}));
    // Without an attempt count takeRetry refuses, and the first failure goes straight to the
    // built-in list.
    if (_web.takeRetry(MAX_LIST_ATTEMPTS)) {
        game().timer().delayCallback(LIST_RETRY_DELAY, {this, again(request)});
        return;
    }
    const GameHooks& hooks = game().hooks();
    hooks.showServerListBusy(false);
    hooks.useDefaultSvrList();
    finish(request, hooks.updateHistoryServer);
}

// Shared end of a stored answer and of the fallback. The hook runs before the caller's callback,
// so the callback comes after the list's display has been told of the change.
void ServerListRequests::finish(const Request& request, const Callback<>& notify) const {
    _web.uploadLoginStep(GameConsts::LOGIN_STEP_SERVER_LIST);
    notify();
    request.callback();
}
