/*
 * Runs the login screen: it shows the chosen server and the login state, and checks everything a
 * connection needs before starting one. The account and server id live in GameData, shared with
 * the chooser and the controller, while _chooseServerInfo holds the server on display. With an SDK
 * login the platform supplies the account; otherwise UserInfoView is opened for it. The login
 * steps gathered in the session can be read in a panel behind a hidden spot.
 */
#include "zelgame/login/view/LoginView.h"

#include <fmt/core.h>

#include "core/Audio.h"
#include "core/Config.h"
#include "core/sdk/Sdk.h"
#include "core/update/HotUpdateLogic.h"
#include "core/update/VersionData.h"
#include "core/utils/Color.h"
#include "core/utils/Lang.h"
#include "core/utils/Time.h"
#include "core/utils/WebUtil.h"
#include "platform/base/FileSystem.h"
#include "platform/base/Preferences.h"
#include "platform/engine/animation/SkeletonAnimation.h"
#include "texts/common.h"
#include "texts/login.h"
#include "zelgame/global/GameData.h"
#include "zelgame/login/LoginController.h"
#include "zelgame/login/view/Backdrop.h"
#include "zelgame/login/view/ChooseServerView.h"
#include "zelgame/login/view/UserInfoView.h"
#include "zelgame/tip/TipController.h"

namespace {

struct StateLook {
    std::string text;
    engine::Color color;
    bool isFailure = false;
};

// States without a case of their own share the empty white look. The failure flag is what makes
// setLoginState reveal the trouble spot.
StateLook lookOf(LoginDefine::LoginState state) {
    using namespace LoginDefine;
    switch (state) {
        case LoginState_CONNECTING: return {lang(text::LoginConnecting), Color::GREEN};
        case LoginState_ACCOUNT_LOGINING:
        case LoginState_PLAYER_LOGINING: return {lang(text::LoginUnderWay), Color::GREEN};
        case LoginState_ACCOUNT_LOGINFAIL:
        case LoginState_PLAYER_LOGINFAIL: return {lang(text::LoginFailed), Color::RED, true};
        case LoginState_FAIL: return {lang(text::LoginConnectFailed), Color::RED, true};
        case LoginState_MAINTENACE: return {lang(text::LoginMaintenance), Color::YELLOW};
        case LoginState_SERVERLIST: return {"服务器列表连接中...", Color::GREEN};
        case LoginState_NO: break;
    }
    return {"", Color::WHITE};
}

bool isSdkLogin() {
    return Sdk::get().Info.getUserSdkInfo().isSdkLogin;
}

// Gives false, like refuseWithText, so that a check can refuse and explain in a single return.
bool refuseWithDialog(const std::string& message) {
    TipController::get().showMessage(lang(text::PromptTitle), message, {}, {.sureText = "返回"});
    return false;
}

bool refuseWithText(int textId) {
    TipController::get().showMsgOnNode(lang(textId));
    return false;
}

}  // namespace

void LoginView::bindAllEvents() {
    bindEvent(_ui.login, &LoginView::onStart);
    bindEvent(_ui.btn_changeserver, &LoginView::onChangeServer);
    bindEvent(_ui.btn_user, &LoginView::onAccount);
    bindEvent(_ui.btn_home, [] { LoginController::get().openLoginNoticeUI(); });
    bindEvent(_ui.btnRestart, [] { game().restartGame(); });
    bindEvent(_ui.wtTrubleShot, &LoginView::onTroubleSpot);
    bindEvent(_ui.loginStateCon.btnCopy, &LoginView::copyLoginSteps);
    bindEvent(_ui.loginStateCon.btnClose, [this] { _ui.loginStateCon->setVisible(false); });
    bindEvent(_ui.loginStateCon.pg_loginState, zel::ItemAdd, &LoginView::onLoginStepAdd);
}

void LoginView::onCreate() {
    GameData& session = GameData::get();
    const WebUtil& web = WebUtil::get();
    // Restores the account that onStart stored when a login was last begun.
    session.account = game().preferences().getString(LoginDefine::ACCOUNT_KEY);
    if (!isSdkLogin()) fireGlobalEvent(Event::LoginNotice{});
    web.uploadLoginStep(GameConsts::LOGIN_STEP_ENTER_LOGIN);
    if (const auto& tips = game().config().loginViewTips) _ui.labAdvice->setText(*tips);
    session.addLoginStep("CDN:" + HotUpdateLogic::get().getUpdateUrl());
    session.addLoginStep(fmt::format("pfid:{},channel:{},subChannel:{}, version:{}", web.getPfid(), web.getChannnel(),
                                     web.getSubChannel(), web.getAppVersion()));
}

void LoginView::active() {
    _ui.imgLogo->setPictureName("platform/logo.png");
    showBackground();
    setLoginState(LoginDefine::LoginState_NO);
    const auto version = VersionData::get().getVersionInfo();
    _ui.version->setText(lang(text::VersionLabel, version ? version->packageVersion : 0));
    _ui.loginStateCon->setVisible(false);
    // Hidden by alpha and not by visibility, because onTroubleSpot counts the taps made on it
    // while it can't be seen.
    _ui.wtTrubleShot->setAlpha(0);
    _stateClickNum = 0;
}

void LoginView::showBackground() {
    constexpr auto STATIC_BACKGROUND = "platform/loginStaticBg.jpg";
    // A static picture, where the package has one, takes the place of both the default picture and
    // its animation.
    if (game().files().isFileExist(STATIC_BACKGROUND)) return _ui.imgBg->setPictureName(STATIC_BACKGROUND);
    _ui.imgBg->setPictureName("jpg/img_bg2.jpg");
    Backdrop::addAnimation(*_ui.imgBgNode, "res_common/ui/login/skeleton", -Backdrop::SHIFT, Backdrop::getCoverScale())
        ->setAnimation(0, Backdrop::ANIMATION, true);
}

void LoginView::deactive() {
    // active() adds the animation anew each time, so one left here would pile up under the next.
    _ui.imgBgNode->removeAllChildren();
    _ui.imgLogo->setPictureName("");
}

void LoginView::onShow() {
    View::onShow();
    isSdkLogin() ? startPlatformLoginSoon() : onAccount();
}

void LoginView::startPlatformLoginSoon() {
    constexpr double DELAY = 0.1;
    // A nonzero id means that a login is already on its way, so showing the screen again within
    // the delay starts no second one.
    if (_sdkLoginScheduleId != 0) return;
    _sdkLoginScheduleId = setTimer(DELAY, [this] {
        // The timer would go on firing every 0.1 seconds, each time with a new login. Zeroing the
        // id lets a later onShow schedule again.
        killTimer(std::exchange(_sdkLoginScheduleId, 0));
        // With the old token gone, onStart asks for a platform login until a new token is there.
        Sdk::get().Info.setLoginToken({});
        Sdk::get().User.login();
    });
}

// A given text replaces the state's wording but not its colour.
void LoginView::setLoginState(LoginDefine::LoginState state, const std::optional<std::string>& text) {
    _state = state;
    const StateLook look = lookOf(state);
    _ui.labState->setVisible(state != LoginDefine::LoginState_NO);
    _ui.labState->setText(text.value_or(look.text));
    _ui.labState->setTextColor(look.color);
    // Nothing here hides the spot again; once a login has failed it stays until active() runs.
    if (look.isFailure) _ui.wtTrubleShot->setAlpha(1);
}

// Fetching the server list does not count, so the start button still works in that state.
bool LoginView::isLoggingIn() const {
    using namespace LoginDefine;
    return _state == LoginState_CONNECTING || _state == LoginState_ACCOUNT_LOGINING ||
           _state == LoginState_PLAYER_LOGINING;
}

void LoginView::showServer(const ServerInfo& server) {
    _chooseServerInfo = server;
    _ui.btn_changeserver.serverName->setText(server.name);
    _ui.btn_changeserver.serverState->setVisible(true);
    _ui.btn_changeserver.serverState->setState(server.state);
}

void LoginView::refreshServerInfo() {
    GameData& session = GameData::get();
    // Without a default server the screen stays as it is, and the music is not started from here
    // either.
    if (!session.defaultServerInfo) return;
    showServer(*session.defaultServerInfo);
    session.serverId = session.defaultServerInfo->sid;
    game().audio().playLoginMusic();
}

// Takes over the server that the chooser put into the session's serverId. An unknown id is undone,
// and the display and the default stay as they were.
void LoginView::refreshServer() {
    GameData& session = GameData::get();
    const auto server = findIn(session.serverList, session.serverId);
    if (!server) {
        // The login must name the server that stays shown.
        session.serverId = _chooseServerInfo ? _chooseServerInfo->sid : 0;
        return TipController::get().showMsgOnNode(lang(text::ServerNotFound));
    }
    showServer(*server);
    session.defaultServerInfo = *server;
    // Only the default's copy loses the address; _chooseServerInfo and the session's list keep
    // theirs.
    session.defaultServerInfo->updateurl.clear();
}

// Passes the checks in order: no login under way, server open, then the account. The SDK path
// needs both a user id and a token, and opens the platform login if either is empty.
void LoginView::onStart() {
    // A second connection would cut the first, and the server would see two logins.
    if (isLoggingIn() || !isServerOpen()) return;
    if (isSdkLogin()) {
        const SdkInfo& info = Sdk::get().Info;
        if (info.getUserId().value_or("").empty() || info.getLoginToken().value_or("").empty()) {
            return Sdk::get().User.login();
        }
    } else if (!hasAccountAndServer()) {
        return;
    }
    game().preferences().setString(LoginDefine::ACCOUNT_KEY, GameData::get().account);
    LoginController::get().doConnect();
}

// With no server on display there is nothing to refuse; without an SDK login, hasAccountAndServer
// then catches a serverId of 0.
bool LoginView::isServerOpen() const {
    if (!_chooseServerInfo) return true;
    // The opening second itself counts as open: for an open_time of 1000, the clock at 999 is
    // refused and at 1000 is not.
    if (_chooseServerInfo->open_time > GameData::getDeviceTime()) {
        const Time::Date date = Time::toDate(_chooseServerInfo->open_time);
        return refuseWithDialog(
            fmt::format("本服于{}月{}日{:02}:{:02}开启", date.month, date.day, date.hour, date.min));
    }
    // The right side runs only under maintenance, shows the dialog and gives the false that stops
    // the login.
    return _chooseServerInfo->state != GameConsts::STATUS_MAINTAIN || refuseWithDialog("服务器维护中,请稍后再试");
}

bool LoginView::hasAccountAndServer() const {
    if (GameData::get().account.empty()) return refuseWithText(text::EnterAccountFirst);
    return GameData::get().serverId != 0 || refuseWithText(text::ChooseServerFirst);
}

void LoginView::onChangeServer() {
    // The chooser reads the session's lists as it opens, so it waits for the answer; whileOpen()
    // ties that wait to this screen.
    LoginController::get().requestRecommendAndLoginPfSrvList(
        {whileOpen(), [this] { game().ui().openChild<ChooseServerView>(this); }});
}

void LoginView::onAccount() {
    if (isSdkLogin()) return Sdk::get().User.login();
    // onShow and the account button both lead here, so the window may already be open.
    if (!game().ui().isOpened<UserInfoView>()) game().ui().openChild<UserInfoView>(this);
}

void LoginView::onTroubleSpot() {
    constexpr int TAPS_WHILE_HIDDEN = 10;
    // While the spot is hidden, taps 1 to 9 do nothing and the tenth toggles the panel, as does
    // each one after it. Once a failure has revealed the spot, the first tap is enough.
    if (++_stateClickNum < TAPS_WHILE_HIDDEN && _ui.wtTrubleShot->getAlpha() == 0) return;
    const auto& panel = _ui.loginStateCon;
    panel->setVisible(!panel->isVisible());
    // Refilled at each opening, so steps added since the last one appear.
    if (panel->isVisible()) panel.pg_loginState->reset(countOf(GameData::get().loginState));
}

void LoginView::onLoginStepAdd(const zel::ItemEvent& event) {
    const auto& steps = GameData::get().loginState;
    // Newest step first, as nth counts from 1: of 5 steps, row 0 shows the fifth and row 4 the
    // first.
    event.item.as<zel::Label>()->setText(nth(steps, countOf(steps) - event.index));
}

void LoginView::copyLoginSteps() const {
    std::string report = " ";
    for (const std::string& step : GameData::get().loginState) report += step + ",/n";
    Sdk::get().Util.setClipboard(report);
}
