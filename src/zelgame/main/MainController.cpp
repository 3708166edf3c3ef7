/*
 * Runs the connection from the first connect through loss, retries and kicks, and keeps the server
 * clock. A loss records whether the session can be resumed, then retries on a timer; a successful
 * connect reads that record to choose between a relogin and an account login. When the attempts
 * run out, or the server kicks the player, a dialog leads back to the login screen. _reconecting
 * and _isSysKick make further disconnect messages pass without effect until a connect or the
 * return to login clears them.
 */
#include "zelgame/main/MainController.h"

#include "core/Audio.h"
#include "core/Config.h"
#include "core/GameHooks.h"
#include "core/managers/TimerManager.h"
#include "core/net/Network.h"
#include "core/sdk/Sdk.h"
#include "core/ui/UI.h"
#include "core/update/DownloadExtLogic.h"
#include "core/update/HotUpdateLogic.h"
#include "core/update/UpdateEvents.h"
#include "core/utils/Lang.h"
#include "core/utils/WebUtil.h"
#include "platform/base/Log.h"
#include "platform/ui/rich/Markup.h"
#include "schema/login_audio_tip.h"
#include "texts/common.h"
#include "texts/login.h"
#include "zelgame/global/CommonUI.h"
#include "zelgame/global/GameData.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/global/PlayerEvents.h"
#include "zelgame/gm/GmController.h"
#include "zelgame/login/LoginController.h"
#include "zelgame/main/OldPlayerExtDownloadUtil.h"
#include "zelgame/scene/SceneControlEvents.h"
#include "zelgame/sociality/SocialityController.h"
#include "zelgame/tip/TipController.h"

class DisconnectView;
class LoadingView;
class RegisterView;

namespace {

// The first attempt is made at once. The timer's ticks 1 to 14 make attempts 2 to 15, and tick 15
// raises the count to 16, which gives up about 30 seconds after the loss.
constexpr int RECONNECT_ATTEMPTS = 15;
constexpr double RECONNECT_INTERVAL = 2;

// Needs both a player id other than "0" and a session; if either is lacking, the next connect logs
// in by account.
bool canResume() {
    return MainPlayData::get().playerId != "0" && GameData::get().session.has_value();
}

int kickText(int reason) {
    switch (reason) {
        case 1: return text::KickedByOtherLogin;
        case 2: return text::KickedForMaintenance;
        case 3: return text::KickedForSpeeding;
        default: return text::KickedByServer;
    }
}

/// Both would cover the dialog that leads back to the login screen.
void closeWaitingScreens() {
    game().ui().close<DisconnectView>();
    game().ui().close<LoadingView>();
}

void backToLogin() {
    LoginController::get().doBackLogin();
}

// Stores the difference, not the time: server 1000 against device 940 gives 60, which holds while
// both clocks run on.
void syncClock(std::int64_t serverTime) {
    GameData::get().serverTimeOffset = serverTime - GameData::getDeviceTime();
}

}  // namespace

void MainController::init() {
    BaseController::init();
    game().hooks().showMemUsage = {this, CommonUI::showMemUsage};
    // Calls the loss handler directly after closing, so a simulated loss takes the same path as a
    // reported one.
    game().hooks().simulateDisconnect = {this, [this] {
                                             doDisconnect();
                                             onSCDisconnect();
                                         }};
}

void MainController::addAllGlobalEventHandler() {
    addGlobalEventHandler<Event::ExtDownloadFinish>([this] { checkExtDown(true); });
    addGlobalEventHandler<Event::EnterGameScene>([this] { checkExtDown(); });
    addGlobalEventHandler<Event::ExtFileDownloaded>([](const Event::ExtFileDownloaded& event) {
        OldPlayerExtDownloadUtil::get().refreshUIProgress(event.downloadedSize, event.downloadTotalSize);
    });
}

void MainController::backLogin() {
    removeReloginTimer();
    _reconecting = false;
    _reconnectFlag = false;
    // While this is set, onSCDisconnect returns at once, so the next session's losses would go
    // unnoticed.
    _isSysKick = false;
    // A rename hides the losses of its own session only, not those of whoever logs in next.
    GameData::get().hideDisconnect = false;
}

// Serves both the login screen and each retry. Without a chosen server it shows a message and
// sends nothing.
void MainController::reqConnect() {
    GameData& session = GameData::get();
    if (!session.defaultServerInfo) return TipController::get().showMsgOnNode(lang(text::ServerNotFound));
    LoginController::get().setLoginState(LoginDefine::LoginState_CONNECTING);
    session.ip = session.defaultServerInfo->ip;
    session.port = session.defaultServerInfo->port;
    session.addLoginStep(fmt::format("start connect ip:{},port:{}", session.ip, session.port));
    WebUtil::get().uploadLoginStep(GameConsts::LOGIN_STEP_CONNECT_START);
    sendNetMsg(CS_CONNECT{.ip = session.ip, .port = session.port});
}

void MainController::onSCConnect(const SC_CONNECT& packet) {
    GameData& session = GameData::get();
    LoginController& login = LoginController::get();
    session.addLoginStep(fmt::format("connect result:{}", packet.result));
    if (packet.result != 0) {
        log_warn("connect failed: {}", packet.result);
        // The retry timer and _reconecting are left alone, so during a reconnection the next tick
        // simply tries again.
        return login.setLoginState(LoginDefine::LoginState_FAIL);
    }
    checkClickIsNewVersion();
    WebUtil::get().uploadLoginStep(GameConsts::LOGIN_STEP_CONNECT);
    _connectNum = 0;
    _reconecting = false;
    // The retry timer is not removed here; its next tick sees this flag and removes it.
    session.connected = true;
    if (session.loginStatus == GameConsts::LOGIN_STATUS_DISCONNECT && canResume()) {
        login.reqRelogin(session.accountId, MainPlayData::get().playerId);
    } else {
        login.reqAccountLogin();
    }
}

// Leaves the retry state alone, so that both a loss and giving up can use it.
void MainController::doDisconnect() {
    log_info("doDisconnect");
    game().network().disconnect();
    GameData::get().connected = false;
    GameData::get().isEnterGame = false;
    removeAccelerateTimer();
}

void MainController::onSCDisconnect(const SC_DISCONNECT& packet) {
    // A kick already has its dialog, and a running reconnection its timer; without this check a
    // loss reported between attempts would start the series over.
    if (_isSysKick || _reconecting) return;
    log_info("connection lost: {}", packet.reason);
    GameData::get().loginStatus = canResume() ? GameConsts::LOGIN_STATUS_DISCONNECT : GameConsts::LOGIN_STATUS_OFFLINE;
    doDisconnect();
    _reconnectFlag = false;
    removeReloginTimer();

    UI& ui = game().ui();
    // The login screen has no game to resume, so the attempt just fails and no retries start.
    if (ui.isOpened("LoginView")) return LoginController::get().setLoginState(LoginDefine::LoginState_FAIL);
    // In review mode the creation screen is open but hidden.
    if (ui.findView(viewName<RegisterView>())) {
        ui.close<RegisterView>();
        ui.open("LoginView");
        return;
    }
    // hideDisconnect holds back the screen only; the reconnection starts either way.
    if (!GameData::get().hideDisconnect && !ui.isOpened<DisconnectView>()) ui.open(viewName<DisconnectView>());
    startReconnecting();
}

void MainController::startReconnecting() {
    // Called by hand so that the first attempt does not wait for the timer's first interval.
    onReconnectTick();
    _reloginTimerID = game().timerManager().addTimer({this, &MainController::onReconnectTick}, RECONNECT_INTERVAL,
                                                     RECONNECT_ATTEMPTS);
    _reconecting = true;
    game().disconnect();
    fireGlobalEvent(Event::Disconnect{});
}

void MainController::onReconnectTick() {
    if (GameData::get().connected) return removeReloginTimer();
    ++_connectNum;
    if (_connectNum <= RECONNECT_ATTEMPTS) reqConnect();
    // Compared for equality, so that the dialog opens once even if another tick came.
    if (_connectNum == RECONNECT_ATTEMPTS + 1) giveUpReconnecting();
}

// _reconecting stays set until the return to login, so a disconnect message that follows does not
// start new retries. Both buttons of the dialog lead back to the login screen.
void MainController::giveUpReconnecting() {
    // The last attempt may still be waiting, and must not resume the game behind the dialog.
    doDisconnect();
    closeWaitingScreens();
    GameData::get().hideDisconnect = false;
    TipController::get().showConfirm(lang(text::PromptTitle), lang(text::NetworkUnavailable), {this, backToLogin},
                                     {this, backToLogin}, {.sureText = "确定", .cancelText = "退出"});
}

void MainController::removeReloginTimer() {
    // The id is zeroed as it is handed over, so a later call cannot remove the same timer again.
    game().timerManager().removeTimer(std::exchange(_reloginTimerID, 0));
}

void MainController::addAccelerateTimer() {
    constexpr double PING_INTERVAL = 2.1;
    if (Sdk::get().isIos) return;
    // Keeps a single ping timer and starts its count from 0 again.
    removeAccelerateTimer();
    _accelerateTimerID = game().timerManager().addTimer({this, &MainController::onPingTick}, PING_INTERVAL);
}

void MainController::removeAccelerateTimer() {
    game().timerManager().removeTimer(std::exchange(_accelerateTimerID, 0));
    _pingNum = 0;
}

void MainController::onPingTick() {
    constexpr int FIRST_SENDING_TICK = 3;
    // The count rises only while connected. With no break, the first ping goes out on the third
    // tick, about 6.3 seconds after the timer starts.
    if (GameData::get().connected && ++_pingNum >= FIRST_SENDING_TICK) sendNetMsg(CS_SYS_PING2{});
}

void MainController::onSCSysPing(const SC_SYS_PING& packet) {
    syncClock(packet.server_time);
}

void MainController::onSCSysDate(const SC_SYS_DATE& packet) {
    syncClock(packet.server_time);
    GameData::get().openTime = packet.open_time;
    GameData::get().mergeTime = packet.merge_time;
    // Runs after the clock and both dates are set, because the tip is chosen by the merge and open
    // days.
    tryPlayLoadingAudioTip();
    fireGlobalEvent(Event::ServerTimeUpdate{});
}

void MainController::tryPlayLoadingAudioTip() {
    constexpr int FIRST_MERGE_KEY = 1000;
    const int mergeDays = GameData::get().getMergeDays();
    // Three merge days look up key 1003 and play nothing if it has no row. Zero merge days try key
    // 1000 first, then the number of open days.
    auto tip = conf(table::login_audio_tip).find(FIRST_MERGE_KEY + mergeDays);
    if (!tip && mergeDays == 0) tip = conf(table::login_audio_tip).find(GameData::get().getOpenDays());
    if (tip) game().audio().playEffect(tip->audio, true);
}

void MainController::onSCSysKick(const SC_SYS_KICK& packet) {
    // Set first, so that the loss of connection that follows a kick neither opens the disconnect
    // screen nor starts retries.
    _isSysKick = true;
    removeReloginTimer();
    LoginController::get().stopAwaiting();
    closeWaitingScreens();
    TipController::get().showMessage(lang(text::PromptTitle), lang(kickText(packet.reason)), {this, backToLogin},
                                     {.sureText = "返回"});
}

void MainController::onSCSysError(const SC_SYS_ERROR& packet) {
    // The request gets the arguments as they came; only the copies shown in the message are
    // escaped.
    game().refuseRequest(packet.packet_id, packet.args);
    log_info("server error: {}", packet.text_id);
    // The message is markup, and an argument may be what a player typed, such as his name.
    std::vector<std::string> shown;
    for (const std::string& argument : packet.args) shown.push_back(zel::escapeMarkup(argument));
    TipController::get().showMsgOnNode(langTab(packet.text_id, shown));
}

void MainController::onSCRestartClient(const SC_RESTART_CLIENT&) {
    TipController::get().showMessage(lang(text::PromptTitle), lang(text::RestartNeeded),
                                     {&game(), &GameMode::restartGame}, {.sureText = "重启游戏"});
}

void MainController::checkClickIsNewVersion() {
    if (!game().config().IsUpdate) return;
    HotUpdateLogic::get().checkVersion({this, [this](bool success, bool isNewest) {
                                            // A failed check is passed over without a message; a
                                            // successful one that finds a newer version shows the
                                            // same restart dialog as the server's order.
                                            if (success && !isNewest) onSCRestartClient();
                                        }});
}

void MainController::requestGM(const std::string& command) {
    sendNetMsg(CS_GM_COMMAND{.command = command});
}

void MainController::onSCGmCommand(const SC_GM_COMMAND& packet) {
    // The reply is shown twice: as a simulated chat message and in the GM module.
    SocialityController::get().simulationSendMsg(ChannelType::WORLD, packet.reply,
                                                 SocialityDefine::SHOW_IN_SYSTEM_CHANNEL);
    GmController::get().onGmAnswer(packet.reply);
}

void MainController::onSCGmList(const SC_GM_LIST& packet) {
    GmController::get().onSCGmList(packet.commands);
}

void MainController::checkExtDown(bool hasJustFinished) {
    OldPlayerExtDownloadUtil& reviewPacks = OldPlayerExtDownloadUtil::get();
    // Without old-player packs both callers start the ordinary download check. With them, entering
    // a scene does nothing and only a finished download leads to the next check.
    if (!reviewPacks.hasOldPlayerExtDownload()) return DownloadExtLogic::get().orderCheckDownload();
    if (hasJustFinished) reviewPacks.checkDownload();
}
