// The login screen: the chosen server, the start button, the login's state and, for support, its log.
#pragma once

#include <optional>
#include <string>

#include "core/mvc/BaseView.h"
#include "core/sdk/PlatformSession.h"
#include "layout/SignIn.h"
#include "zelgame/login/LoginDefine.h"

class LoginView : public View<layout::SignIn> {
public:
    using View::View;

    void active();
    void deactive() override;

    void setLoginState(LoginDefine::LoginState state, const std::optional<std::string>& text = {});
    /// From the start until the login fails or the game is entered.
    bool isLoggingIn() const;
    /// Shows the session's default server.
    void refreshServerInfo();
    /// Makes the server of the session's `serverId` the default one.
    void refreshServer();

private:
    void bindAllEvents() override;
    void onCreate() override;
    void onShow() override;
    void showBackground();
    void showServer(const ServerInfo& server);
    void startPlatformLoginSoon();

    void onStart();
    /// Tells the player when the answer is no.
    bool isServerOpen() const;
    bool hasAccountAndServer() const;
    void onChangeServer();
    void onAccount();

    void onTroubleSpot();
    void onLoginStepAdd(const zel::ItemEvent& event);
    void copyLoginSteps() const;

    std::optional<ServerInfo> _chooseServerInfo;
    LoginDefine::LoginState _state = LoginDefine::LoginState_NO;
    int _stateClickNum = 0;
    TimerId _sdkLoginScheduleId = 0;
};
