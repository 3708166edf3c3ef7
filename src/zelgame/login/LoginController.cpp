/*
 * Takes a player from the account login into the game and back out. Each answer triggers the next
 * request: the account's answer asks for the player list, and the list leads to selecting its
 * first player or, if it is empty, to a creation; the entry answer then closes the login screens.
 * A single owner, `_answerWatch`, holds the time limit for whatever is awaited, so starting a new
 * wait ends the one before. A lost connection comes back through `reqRelogin`. Failures end in a
 * retry or in `doBackLogin`, which clears the session before it opens the login screen again.
 */
#include "zelgame/login/LoginController.h"

#include <array>

#include <fmt/core.h>

#include "core/Config.h"
#include "core/GameHooks.h"
#include "core/managers/TimerManager.h"
#include "core/sdk/Sdk.h"
#include "core/utils/Lang.h"
#include "core/utils/WebUtil.h"
#include "platform/base/Guard.h"
#include "platform/base/Random.h"
#include "protocol/AccountProtocol.h"
#include "texts/common.h"
#include "texts/login.h"
#include "zelgame/global/GameData.h"
#include "zelgame/global/MainPetData.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/global/PlayerEvents.h"
#include "zelgame/login/model/AccountHistory.h"
#include "zelgame/login/view/BusyViews.h"
#include "zelgame/login/view/LoginView.h"
#include "zelgame/login/view/RegisterView.h"
#include "zelgame/login/view/UserInfoView.h"
#include "zelgame/main/MainController.h"
#include "zelgame/main/OldPlayerExtDownloadUtil.h"
#include "zelgame/setting/SettingController.h"
#include "zelgame/setting/model/SettingModel.h"
#include "zelgame/tip/TipController.h"

namespace {

/// A server that keeps the connection open but answers no login step, or no resume, is given up after this.
constexpr double LOGIN_ANSWER_SECONDS = 10;
/// All of a player's data, after the entry or a resume that sends it again, may take longer.
constexpr double PLAYER_DATA_SECONDS = 30;

// The configured type is sent only when the SDK reports neither Android nor iOS.
int deviceType() {
    if (Sdk::get().isAndroid) return 1;
    return Sdk::get().isIos ? 2 : game().config().DeviceType;
}

/// A young server's list changes more often.
double shieldedWordsRefreshSeconds(int openDays) {
    // The bounds are inclusive: a server open for 2 days refreshes after 1200 seconds, one open
    // for 5 days after 3600, and one open for 8 days after 7200.
    if (openDays <= 2) return 1200;
    return openDays <= 7 ? 3600 : 7200;
}

void showServerListBusy(bool isBusy) {
    UI& ui = game().ui();
    if (!isBusy) return ui.close<ReqServerListView>();
    // Repeated calls with true keep the one view that is already open.
    if (!ui.isOpened<ReqServerListView>()) ui.open<ReqServerListView>();
}

}  // namespace

void LoginController::init() {
    BaseController::init();
    fillHooks();
}

// Each hook is bound with this controller as its owner. Code that uses a hook reaches the login
// through `GameHooks` alone, without this class.
void LoginController::fillHooks() {
    GameHooks& hooks = game().hooks();
    hooks.openLoginView = {this, [] { game().ui().open<LoginView>(); }};
    hooks.doBackLogin = {this, &LoginController::doBackLogin};
    hooks.onRequireNotice = {this, &LoginController::onRequireNotice};
    hooks.onRequestLogin = {this, &LoginController::requstDefaultServerInfo};
    hooks.getTempRoleName = {this, [this] { return tempRoleName; }};
    hooks.getHistoryServerId = {this, AccountHistory::getHistoryServerId};
    hooks.useDefaultSvrList = {this, &LoginController::useDefaultSvrList};
    hooks.updateHistoryServer = {this, AccountHistory::updateHistoryServer};
    hooks.refreshDefaultServerShow = {this, &LoginController::refreshDefaultServerShow};
    hooks.showServerListBusy = {this, showServerListBusy};
    hooks.askAccount = {this, [](Callback<void(const std::string&)> onAccount) {
                            const auto screen = game().ui().getOpenedUI<LoginView>();
                            // A dialog still open from an earlier request is closed first, so the
                            // new one starts with the callback of this request.
                            game().ui().close<UserInfoView>();
                            game().ui().openChild<UserInfoView>(screen, std::move(onAccount));
                        }};
}

void LoginController::addAllGlobalEventHandler() {
    addGlobalEventHandler<Event::LoginNotice>(&LoginController::onRequireNotice);
    // The first fetch follows the end of the entry; after that `reqShieldedLib` schedules itself.
    addGlobalEventHandler<Event::EnterGameEnd>(&LoginController::reqShieldedLib);
}

// The time limit follows the state even when no login screen is open to show it, as happens in a
// login after a lost connection. Any state other than the two awaited ones ends the wait.
void LoginController::setLoginState(LoginDefine::LoginState state, const std::optional<std::string>& text) {
    watchForAnswer(state);
    if (const auto view = game().ui().findView<LoginView>()) view->setLoginState(state, text);
}

void LoginController::watchForAnswer(LoginDefine::LoginState state) {
    // Dropping first keeps at most one limit pending. If the player login begins 3 seconds into
    // the account login, the old limit goes and a full 10 seconds start again.
    _answerWatch.dropCallbacks();
    if (state != LoginDefine::LoginState_ACCOUNT_LOGINING && state != LoginDefine::LoginState_PLAYER_LOGINING) return;
    game().timer().delayCallback(LOGIN_ANSWER_SECONDS, {_answerWatch, [this] { onLoginUnanswered(); }});
}

void LoginController::watchForEntry(double seconds) {
    // This comes before the online check, so an earlier wait ends even when no new one starts. It
    // also replaces the limit of a login step, since both use the same owner.
    _answerWatch.dropCallbacks();
    // Once in the game, such an answer out of turn awaits nothing.
    if (GameData::get().isOnLine()) return;
    game().timer().delayCallback(seconds, {_answerWatch, [this] { onEntryUnanswered(); }});
}

void LoginController::stopAwaiting() {
    _answerWatch.dropCallbacks();
}

void LoginController::onEntryUnanswered() {
    // A connection lost meanwhile is won back, and that resume is watched afresh.
    if (!GameData::get().connected) return;
    GameData::get().addLoginStep("the server left the entry unfinished");
    // The connection is given up before the message shows, and its button then leads to the login
    // screen. The spinner is closed so that it does not stay up beside the message.
    MainController::get().doDisconnect();
    game().ui().close<DisconnectView>();
    TipController::get().showMessage(lang(text::PromptTitle), lang(text::LoginUnanswered),
                                     {this, &LoginController::doBackLogin}, {.sureText = "确定"});
}

void LoginController::onLoginUnanswered() {
    // After the entry a different limit applies, the one set by `watchForEntry`, so an unanswered
    // login step no longer matters.
    if (GameData::get().isEnterGame) return;
    // A login after a lost connection is awaited behind the spinner, over the game.
    if (!game().ui().isOpened<LoginView>()) return onEntryUnanswered();
    GameData::get().addLoginStep("the server answered no login step");
    // A fresh connection for the next try, so that the server never sees two logins.
    MainController::get().doDisconnect();
    // Setting a failed state also clears the watch, so nothing is timed while the player decides
    // whether to retry.
    setLoginState(LoginDefine::LoginState_ACCOUNT_LOGINFAIL, lang(text::LoginUnanswered));
    TipController::get().showMessage(lang(text::PromptTitle), lang(text::LoginUnanswered),
                                     {this, &LoginController::doConnect}, {.sureText = "重试"});
}

void LoginController::doConnect() {
    MainController::get().reqConnect();
}

void LoginController::reqAccountLogin() {
    GameData& session = GameData::get();
    const UserSdkInfo& user = Sdk::get().Info.getUserSdkInfo();
    session.addLoginStep(fmt::format("reqAccountLogin:{},{},{},{}", session.serverId, session.account, user.channel,
                                     user.webRealChannel));
    // Payments are tied to the server logged in to here, whatever `serverId` is chosen later.
    session.payServerId = session.serverId;
    sendNetMsg(CS_ACCOUNT_LOGIN{.server_id = session.serverId,
                                .account = session.account,
                                .pfid = WebUtil::get().getPfid(),
                                .login_time = session.loginTime,
                                .token = session.token,
                                .web_channel = user.webRealChannel,
                                .fcm = session.fcm,
                                .device_type = deviceType()});
    // This state starts the 10 second limit for the request just sent.
    setLoginState(LoginDefine::LoginState_ACCOUNT_LOGINING);
}

void LoginController::onSCAccountLogin(const SC_ACCOUNT_LOGIN& packet) {
    GameData::get().addLoginStep(fmt::format("LoginController.onSCAccountLogin result:{}", packet.result));
    // A refusal leaves before the account id, the history or the settings are touched.
    if (packet.result != 0) return onAccountRefused(packet.result);
    GameData::get().accountId = packet.account_id;
    // No new state is set here, so the limit started by `reqAccountLogin` runs on and covers the
    // player list too. It is renewed only when `onSCAccountPlayerlist` selects a player.
    reqPlayerList();
    AccountHistory::saveHistoryServerId();
    SettingController::getModel().updateSetting();
    SettingController::getModel().doSetting();
}

// A time-out keeps the current screen until the player confirms the message, and `doBackLogin`
// then does the disconnecting. The other refusals disconnect at once.
void LoginController::onAccountRefused(int result) {
    constexpr int TIMED_OUT = 5;
    static constexpr std::array REASONS{"登录失败", "账号被封号", "进入防沉迷状态",
                                        "IP被封",   "登录超时",   "服务器ID错误"};
    const auto reason = findNth(REASONS, result);
    // A refusal that follows a lost connection finds no login screen to show on.
    if (result != TIMED_OUT && !game().ui().findView<LoginView>()) doBackLogin();
    // This must follow `doBackLogin`, which opens the view that shows the reason. A result without
    // an entry in the list passes no text, and the view falls back on the state's own.
    setLoginState(LoginDefine::LoginState_ACCOUNT_LOGINFAIL,
                  reason ? std::optional<std::string>(*reason) : std::nullopt);
    if (result != TIMED_OUT) return MainController::get().doDisconnect();
    game().ui().close<DisconnectView>();
    TipController::get().showMessage("登录失败", "登录超时", {this, &LoginController::doBackLogin});
}

void LoginController::reqPlayerList() {
    sendNetMsg(CS_ACCOUNT_PLAYERLIST{});
}

// Only the first player of the list is used. Its record is copied before the selection is sent, so
// name, sex and level are known ahead of the entry.
void LoginController::onSCAccountPlayerlist(const SC_ACCOUNT_PLAYERLIST& packet) {
    if (packet.players.empty()) return startCreation();
    const AccountPlayerRecord& first = packet.players.front();
    MainPlayData& player = MainPlayData::get();
    player.playerId = first.player_id;
    player.playerName = first.name;
    player.profession = first.job;
    player.sex = first.sex;
    player.level = first.level;
    reqSelectPlayer(first.player_id);
    // Restarts the limit, now for the answer to the selection.
    setLoginState(LoginDefine::LoginState_PLAYER_LOGINING);
    GameData::get().addLoginStep("LoginController.select player=>" + first.player_id);
}

void LoginController::reqSelectPlayer(const std::string& playerId) {
    sendNetMsg(CS_ACCOUNT_SELECTPLAYER{.player_id = playerId});
}

void LoginController::startCreation() {
    // The player names a character at leisure: nothing is awaited from the server meanwhile.
    _answerWatch.dropCallbacks();
    // A creation left unanswered by an earlier attempt must not block the first tap on the new
    // screen.
    _creation.release();
    GameData& session = GameData::get();
    const auto view = game().ui().open<RegisterView>();
    // The view is opened even though it stays hidden, because the name and the sex for the request
    // are read from it.
    if (session.isExamineCreateView()) {
        session.hasExamineCreate = true;
        view->hide();
        reqExamineCreatePlayer(view->getPlayerName(), view->getSex());
        // Nothing shows meanwhile, so the answer is awaited as a login's is.
        watchForAnswer(LoginDefine::LoginState_PLAYER_LOGINING);
    }
    session.addLoginStep("create player view==========>");
}

void LoginController::reqCreatePlayer(const std::string& name, int sex) {
    // The latch stays taken until `onSCCreatePlayer`, `startCreation` or `doBackLogin` releases
    // it. Further calls until then send nothing and leave `tempRoleName` as it was.
    if (!_creation.take()) return;
    sendNetMsg(CS_CREATE_PLAYER{.name = name, .sex = sex});
    tempRoleName = name;
}

void LoginController::reqExamineCreatePlayer(const std::string& name, int sex) {
    constexpr int MOUNT_ID_BASE = 10000;
    // The sex selects the group of templates, and chance selects one template in it.
    const auto& made = game().random().pick(nth(OldPlayerExtDownloadDefine::Template, sex));
    // The remainder strips the base from the mount's id: a `ride` of 10012 is sent as 12, and one
    // below 10000 is sent unchanged.
    sendNetMsg(CS_CREATE_INNER_PLAYER{.name = name,
                                      .sex = sex,
                                      .level = made.lv,
                                      .map_id = made.mapId,
                                      .dress_id = made.dressId,
                                      .ride = made.ride % MOUNT_ID_BASE});
}

void LoginController::onSCCreatePlayer(const SC_CREATE_PLAYER& packet) {
    // Released for success and refusal alike, so that after a refusal the player can send another
    // name.
    _creation.release();
    static constexpr std::array REFUSALS{text::NameTaken, text::NameWrongLength, text::PlayerAlreadyCreated,
                                         text::EmptyOrForbiddenText, text::NameRefused};
    if (packet.result != 0) {
        // The screen shows now, and the player names the character at leisure.
        _answerWatch.dropCallbacks();
        if (const auto refusal = findNth(REFUSALS, packet.result)) TipController::get().showMsgOnNode(lang(*refusal));
        // In review mode the screen is hidden, and nothing else shows.
        if (!game().ui().isOpened<RegisterView>()) game().ui().show(viewName<RegisterView>());
        return;
    }
    // Success sets no state and drops no watch. A limit running from review mode therefore stays
    // in force until `onSCEnterGame` replaces it.
    MainPlayData& player = MainPlayData::get();
    player.playerId = packet.player_id;
    player.isCreatePlayer = true;
    player.playerCreateTime = packet.create_time;
    GameData::get().forgetServerListTime();
    fireGlobalEvent(Event::CreatePlayerSuccess{});
    if (Sdk::get().Info.getUserSdkInfo().isSdkLogin) Sdk::get().User.notifyCreateRole();
    WebUtil::get().uploadLoginStep(GameConsts::LOGIN_STEP_CREATE);
}

void LoginController::onSCEnterGame(const SC_ENTER_GAME& packet) {
    GameData& session = GameData::get();
    session.addLoginStep(fmt::format("LoginController.onSCEnterGame=>result:{}", packet.result));
    if (packet.result != 0) {
        doBackLogin();
        // Said on the login screen that the player is taken back to, which would otherwise tell him nothing.
        return setLoginState(LoginDefine::LoginState_PLAYER_LOGINFAIL);
    }
    // From here `onLoginUnanswered` does nothing, and the longer limit for the player's data takes
    // over from the login's.
    session.isEnterGame = true;
    // A session id that came empty is kept as none.
    session.session = packet.session.empty() ? std::nullopt : std::optional(packet.session);
    watchForEntry(PLAYER_DATA_SECONDS);
    game().ui().close<RegisterView>();
    game().ui().close<LoginView>();
    // The spinner may be up if this login followed a lost connection.
    game().ui().close<DisconnectView>();
}

void LoginController::reqRelogin(const std::string& accountId, const std::string& playerId) {
    GameData& session = GameData::get();
    session.addLoginStep(fmt::format("LoginController.reqRelogin=>:{},{}", accountId, playerId));
    sendNetMsg(
        CS_ACCOUNT_RELOGIN{.account_id = accountId, .player_id = playerId, .session = session.session.value_or("")});
    // A resume is timed like a login step, but its silence is handled by `onEntryUnanswered`: the
    // player is offered the way back to the login screen, not a retry.
    watchForEntry(LOGIN_ANSWER_SECONDS);
}

// With 101 the game goes on at once: the wait ends, the spinner closes and the status returns to
// online. With 102 the player's data is sent again, so the wait is replaced by one of 30 seconds
// and the spinner stays.
void LoginController::onSCAccountRelogin(const SC_ACCOUNT_RELOGIN& packet) {
    constexpr int RESUMED_AS_IT_WAS = 101;
    constexpr int DATA_FOLLOWS = 102;
    GameData& session = GameData::get();
    session.addLoginStep(fmt::format("LoginController.onSCAccountRelogin=>result:{}", packet.result));
    // Another answer resumes nothing, and the resume stays awaited.
    if (packet.result == RESUMED_AS_IT_WAS || packet.result == DATA_FOLLOWS) {
        _answerWatch.dropCallbacks();
        session.isEnterGame = true;
    }
    if (packet.result == DATA_FOLLOWS) watchForEntry(PLAYER_DATA_SECONDS);
    if (packet.result == RESUMED_AS_IT_WAS) {
        game().ui().close<DisconnectView>();
        // The status is online before the reconnect and its event run, so their handlers already
        // see the player as back in the game.
        session.loginStatus = GameConsts::LOGIN_STATUS_ONLINE;
        MainController::get().addAccelerateTimer();
        game().reconnect();
        fireGlobalEvent(Event::Reconnect{});
    }
    MainController::get().setIsReconnect(true);
}

// The order of the steps matters: waits and latch first, then the status and the windows, then the
// event and the disconnect, and the player's records only after those that still read them.
void LoginController::doBackLogin() {
    // A login awaited before belongs to the screen that is left: the new one must not offer to retry it.
    _answerWatch.dropCallbacks();
    _creation.release();
    GameData& session = GameData::get();
    // The windows close as the player goes off line, so that nothing they end opens a window of the game.
    session.loginStatus = GameConsts::LOGIN_STATUS_OFFLINE;
    game().ui().closeAllTopUI();
    session.session.reset();
    session.setIsChangingMap(false);
    guarded([] { fireGlobalEvent(Event::BackLogin{}); });
    MainController::get().doDisconnect();
    game().doBackLogin();
    // Last, since controllers and closing windows still read the records.
    MainPlayData::get().reset();
    MainPetData::get().reset();
    // The screen is open when this method returns, and `onSCEnterGame` and `onAccountRefused` rely
    // on that to show their failure on it.
    game().ui().open<LoginView>();
}

void LoginController::reqShieldedLib() {
    TimerManager& timers = game().timerManager();
    // Both the end of an entry and the timer lead here. Removing the old timer keeps one cycle
    // running when a player enters the game a second time.
    timers.removeTimer(_timerID);
    WebUtil::get().requestShieldedFontLibrary();
    // The delay is worked out anew each round, so it grows as the server ages: the step from 1200
    // to 3600 seconds comes once more than 2 days are counted.
    _timerID = timers.delayToTime({this, &LoginController::reqShieldedLib},
                                  shieldedWordsRefreshSeconds(GameData::get().getOpenDays()));
}
