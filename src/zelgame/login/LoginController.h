// The way from the login screen into the game and back: the choice of a server, the account, the player.
#pragma once

#include <optional>
#include <string>

#include "core/Timer.h"
#include "core/mvc/BaseController.h"
#include "core/mvc/RequestLatch.h"
#include "zelgame/login/LoginDefine.h"

class LoginModel;
struct SC_ACCOUNT_LOGIN;
struct SC_ACCOUNT_PLAYERLIST;
struct SC_ACCOUNT_RELOGIN;
struct SC_CREATE_PLAYER;
struct SC_ENTER_GAME;

class LoginController : public Controller<LoginController, LoginModel> {
public:
    /// The name last asked for in a creation.
    std::optional<std::string> tempRoleName;

    void init() override;

    void doConnect();
    void reqAccountLogin();
    void reqRelogin(const std::string& accountId, const std::string& playerId);
    void reqPlayerList();
    void reqSelectPlayer(const std::string& playerId);
    void reqCreatePlayer(const std::string& name, int sex);
    /// In review mode: asks for a ready-made player.
    void reqExamineCreatePlayer(const std::string& name, int sex);
    /// Ends the session, forgets the player and shows the login screen.
    void doBackLogin();
    /// Nothing more is awaited from the server: the player's data has ended, or the server has ended the session.
    void stopAwaiting();
    /// Fetches the words that chat masks, now and from time to time.
    void reqShieldedLib();
    /// Shown on the login screen, if that is open; a text stands in for the state's own.
    void setLoginState(LoginDefine::LoginState state, const std::optional<std::string>& text = {});

    void onSCAccountLogin(const SC_ACCOUNT_LOGIN& packet);
    void onSCAccountRelogin(const SC_ACCOUNT_RELOGIN& packet);
    void onSCAccountPlayerlist(const SC_ACCOUNT_PLAYERLIST& packet);
    void onSCCreatePlayer(const SC_CREATE_PLAYER& packet);
    void onSCEnterGame(const SC_ENTER_GAME& packet);

    // The choice of a server.
    void requstDefaultServerInfo();
    void saveDefaultServerInfo();
    void refreshDefaultServerShow();
    /// Takes the server that the session's `serverId` names.
    void refreshServer();
    void useDefaultSvrList();
    /// The recommended servers, or those of one group.
    void requestRecommendAndLoginPfSrvList(Callback<> onDone, std::optional<int> groupId = {});
    std::string getServerName() const;

    // The bulletins.
    void onRequireNotice();
    void openLoginNoticeUI();

private:
    void addAllGlobalEventHandler() override;
    void fillHooks();
    void onAccountRefused(int result);
    void startCreation();
    void watchForAnswer(LoginDefine::LoginState state);
    void onLoginUnanswered();
    /// From the entry or a resume until the end of the player's data.
    void watchForEntry(double seconds);
    void onEntryUnanswered();

    TimerId _timerID = 0;
    /// Holds the bound within which the server must answer a login step, a resume or an entry.
    Owner _answerWatch;
    /// A creation asked for and not yet answered: a second tap would ask for a second character.
    RequestLatch _creation;
};
