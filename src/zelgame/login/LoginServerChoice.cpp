// What the login controller does before it connects: the choice of a server, and the bulletins.
#include <nlohmann/json.hpp>

#include "core/Config.h"
#include "core/utils/WebUtil.h"
#include "platform/base/Numbers.h"
#include "platform/base/Preferences.h"
#include "zelgame/global/GameData.h"
#include "zelgame/login/LoginController.h"
#include "zelgame/login/model/AccountHistory.h"
#include "zelgame/login/model/LoginModel.h"
#include "zelgame/login/view/LoginNoticeView.h"
#include "zelgame/login/view/LoginView.h"

// With a web server the list arrives later, and showing and saving wait for the answer. Otherwise
// the configured list is used at once.
void LoginController::requstDefaultServerInfo() {
    const auto showAndSave = [this] {
        refreshDefaultServerShow();
        saveDefaultServerInfo();
    };
    if (game().config().IsWebServer) {
        WebUtil::get().requestTimes = 1;
        return WebUtil::get().servers.requestDefaultServerList({this, showAndSave});
    }
    useDefaultSvrList();
    // The choice comes before `showAndSave`, because saving stores the session's default server
    // and does nothing while there is none.
    getModel().chooseDefaultServer();
    showAndSave();
}

void LoginController::saveDefaultServerInfo() {
    AccountHistory::saveDefaultServer();
}

void LoginController::refreshDefaultServerShow() {
    if (const auto view = game().ui().findView<LoginView>()) view->refreshServerInfo();
}

void LoginController::refreshServer() {
    const auto view = game().ui().findView<LoginView>();
    // Without a login screen nothing is taken over, so nothing is saved either.
    if (!view) return;
    view->refreshServer();
    saveDefaultServerInfo();
}

void LoginController::useDefaultSvrList() {
    GameData& session = GameData::get();
    // Both lists are emptied first. Without that, each further call would append the same server
    // ids to the groups again.
    session.serverList.clear();
    session.serverGroupList.clear();
    for (const Config::Server& server : game().config().SvrList) {
        session.serverList[server.sid] = {.sid = server.sid,
                                          .name = server.name,
                                          .group = server.group,
                                          .ip = server.ip,
                                          .port = server.port,
                                          .state = server.state,
                                          .recommend = server.recommend,
                                          .update = server.update,
                                          .updateurl = server.updateurl};
        // A group comes into being with its first server: servers 1 and 2, both of group 3, give
        // one group 3 that lists 1 and 2.
        ServerGroupInfo& group = session.serverGroupList[server.group];
        group.gid = server.group;
        group.serList.push_back(server.sid);
    }
    for (const auto& [gid, name] : game().config().SvrGroupList) {
        // Names go only to groups that hold a server; a configured group without one is not added.
        if (const auto group = findIn(session.serverGroupList, gid)) group->name = name;
    }
}

void LoginController::requestRecommendAndLoginPfSrvList(Callback<> onDone, std::optional<int> groupId) {
    if (!game().config().IsWebServer) {
        // No request is made here, so `onDone` runs before this method returns.
        useDefaultSvrList();
        setLoginState(LoginDefine::LoginState_NO);
        return onDone();
    }
    // The start time is captured now, so the age of the list counts from the request and not from
    // its answer.
    const auto finish = [this, onDone, groupId, startTime = GameData::getDeviceTime()] {
        setLoginState(LoginDefine::LoginState_NO);
        GameData::get().lastRequestServerListTime = startTime;
        if (groupId) getModel().noteServerGroupRequest(*groupId, startTime);
        // Saved before `onDone`, so the caller finds the history already up to date.
        AccountHistory::saveHistoryServer();
        onDone();
    };
    WebUtil::get().requestTimes = 1;
    WebUtil::get().servers.requestRecommendAndLoginPfSrvList({this, finish}, groupId);
    // Besides showing the state, this ends any wait for a login answer.
    setLoginState(LoginDefine::LoginState_SERVERLIST);
}

std::string LoginController::getServerName() const {
    return GameData::get().getServerName();
}

void LoginController::onRequireNotice() {
    constexpr auto REQUEST_TIME_KEY = "LoginNoticeTime";
    constexpr int SECONDS_BETWEEN_REQUESTS = 600;
    Preferences& preferences = game().preferences();
    const auto now = GameData::getDeviceTime();
    // A missing or unreadable time counts as 0, which lies far enough back for the request to go
    // out.
    const auto askedAt = parseInteger(preferences.getString(REQUEST_TIME_KEY)).value_or(0);
    // A time ahead of the clock (one set back, or a damaged store) would hold the bulletins back for as long.
    if (askedAt <= now && now - askedAt <= SECONDS_BETWEEN_REQUESTS) return;
    // Noted before the answer is known, so a request that fails also holds back the next one.
    preferences.setString(REQUEST_TIME_KEY, std::to_string(now));
    const auto onAnswer = [this](const ZV::Json& answer) {
        // Any other status leaves the stored bulletins alone. With status 1 the view opens only if
        // the model's `setLoginNoticeData` reports true.
        if (ZV::member(answer, "status") != 1) return;
        if (getModel().setLoginNoticeData(ZV::member(answer, "data"))) openLoginNoticeUI();
    };
    WebUtil::get().requestTimes = 1;
    WebUtil::get().requestLoginNotice({this, onAnswer});
}

void LoginController::openLoginNoticeUI() {
    if (!game().ui().isOpened<LoginNoticeView>()) game().ui().open<LoginNoticeView>();
}
