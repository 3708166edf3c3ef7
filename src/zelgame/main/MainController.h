// The one connection to the game server: opening it, winning it back when it is lost, its clock and its errors.
#pragma once

#include <string>

#include "core/Timer.h"
#include "core/mvc/BaseController.h"
#include "protocol/ConnectProtocol.h"
#include "protocol/SysProtocol.h"

class MainController : public Controller<MainController> {
public:
    void init() override;
    void backLogin() override;

    /// To the server that the login screen shows.
    void reqConnect();
    /// Not reported as a loss; a caller that wants it handled as one calls `onSCDisconnect` next.
    void doDisconnect();

    /// Set from the answer to a resume until the end of the player's data.
    bool getIsReconnect() const { return _reconnectFlag; }
    void setIsReconnect(bool flag) { _reconnectFlag = flag; }

    /// The second ping, by which the server tells a sped-up client.
    void addAccelerateTimer();
    void removeAccelerateTimer();

    void requestGM(const std::string& command);
    /// Goes on to the next resource pack.
    void checkExtDown(bool hasJustFinished = false);
    void checkClickIsNewVersion();
    void tryPlayLoadingAudioTip();

    void onSCConnect(const SC_CONNECT& packet);
    void onSCDisconnect(const SC_DISCONNECT& packet = {});
    void onSCDelay(const SC_DELAY&) {}
    void onSCTcpNodelayNormal(const SC_TCP_NODELAY_NORMAL&) {}
    void onSCSysPing(const SC_SYS_PING& packet);
    void onSCSysDate(const SC_SYS_DATE& packet);
    void onSCSysKick(const SC_SYS_KICK& packet);
    void onSCSysError(const SC_SYS_ERROR& packet);
    void onSCRestartClient(const SC_RESTART_CLIENT& packet = {});
    void onSCGmCommand(const SC_GM_COMMAND& packet);
    void onSCGmList(const SC_GM_LIST& packet);

private:
    void addAllGlobalEventHandler() override;
    void startReconnecting();
    void onReconnectTick();
    void giveUpReconnecting();
    void removeReloginTimer();
    void onPingTick();

    bool _reconnectFlag = false;
    /// The attempts to reconnect, or their final dialog, are under way.
    bool _reconecting = false;
    bool _isSysKick = false;
    int _connectNum = 0;
    int _pingNum = 0;
    TimerId _reloginTimerID = 0;
    TimerId _accelerateTimerID = 0;
};
