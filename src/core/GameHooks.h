// What the framework needs of features. Each controller fills its hooks in `init`; an empty hook is skipped.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/Callback.h"

struct PlatformPlayer;
struct PlatformSession;
struct VoiceMessage;

namespace engine {
class Node;
}

/// Run one a frame, each under the error guard.
using LoadingSteps = std::vector<Callback<>>;

struct GameHooks {
    // TipController.
    Callback<void(const std::string& title, const std::string& message)> showMessage;
    /// Its cancel button only closes it.
    Callback<void(const std::string& title, const std::string& message, Callback<> onConfirm)> showConfirm;
    Callback<void(const std::string& title, const std::string& message, Callback<> onConfirm, Callback<> onCancel)>
        showConfirmOrCancel;
    /// A message whose only button closes it.
    Callback<void(const std::string& title, const std::string& message, const std::string& button, Callback<> onPress)>
        showMessageWithButton;
    Callback<void(const std::string& text)> showMsgOnNode;

    // HotUpdateController.
    Callback<void(Callback<> onFinish)> checkHotUpdate;

    // SettingController.
    Callback<bool()> isAudioOn;
    Callback<bool()> isMusicOn;

    // LoadingController.
    Callback<void(LoadingSteps steps, Callback<> onDone, bool isSimple, bool hasNoView)> startLoading;
    Callback<void(LoadingSteps& steps)> addPerloadFuncsForGameInit;
    Callback<void(LoadingSteps& steps)> addPerloadFuncsForGameStart;

    // GlobalController, from the session's and the player's records.
    Callback<bool()> isEnterGame;
    Callback<bool()> isShowCreatePlayerDrama;
    Callback<bool()> isExamineCreateView;
    Callback<int()> getMainPlayerMapId;
    Callback<std::string()> getMainPlayerName;
    Callback<std::int64_t()> getServerTime;
    Callback<Ptr<PlatformSession>()> getSession;
    Callback<PlatformPlayer()> getPlatformPlayer;

    // LoginController.
    Callback<> openLoginView;
    Callback<> doBackLogin;
    Callback<> onRequireNotice;
    /// The web login has stored the account.
    Callback<> onRequestLogin;
    Callback<std::optional<std::string>()> getTempRoleName;
    Callback<std::optional<int>(const std::string& account)> getHistoryServerId;
    Callback<> useDefaultSvrList;
    Callback<> updateHistoryServer;
    Callback<> refreshDefaultServerShow;
    /// Opens "ReqServerListView" unless it is open, or closes it.
    Callback<void(bool isBusy)> showServerListBusy;
    /// The account dialog, for a platform that lets the player type the account to log in with.
    Callback<void(Callback<void(const std::string& account)> onAccount)> askAccount;

    // SocialityController.
    /// Opens "SocialityVoiceView" in its recording or its cancel state, or closes it.
    Callback<void(bool isShown, bool isCancelling)> showRecordTip;
    /// `doSendMsg` with the message type for voice.
    Callback<void(const VoiceMessage& message)> sendChatVoiceMsg;

    // ChargeController.
    Callback<> openCharge;

    // DramaController.
    Callback<bool()> isCreatePlayerDramaTriggered;
    Callback<void(bool isVisible)> setSkipVisible;

    // The developer aids.
    /// CommonUI, filled by MainController.
    Callback<void(engine::Node& root)> showMemUsage;
    /// MainController: `doDisconnect`, then `onSCDisconnect`.
    Callback<> simulateDisconnect;
    /// HudController: its count of the open windows that hide it.
    Callback<int()> getHideHudShow;
    /// SceneController.
    Callback<void(int skillId)> playerTryAttack;
    Callback<> playerDoJump;
};
