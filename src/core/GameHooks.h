// What the framework needs of features. Each controller fills its hooks in `init`; an empty hook is skipped.
#pragma once

#include <string>
#include <vector>

#include "platform/base/Callback.h"

/// Run one a frame, each under the error guard.
using LoadingSteps = std::vector<Callback<>>;

struct GameHooks {
    // TipController.
    Callback<void(const std::string& title, const std::string& message)> showMessage;
    /// Its cancel button only closes it.
    Callback<void(const std::string& title, const std::string& message, Callback<> onConfirm)> showConfirm;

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

    // DramaController.
    Callback<bool()> isCreatePlayerDramaTriggered;
    Callback<void(bool isVisible)> setSkipVisible;

    // The developer keys.
    /// MainController: `doDisconnect`, then `onSCDisconnect`.
    Callback<> simulateDisconnect;
    /// HudController: its count of the open windows that hide it.
    Callback<int()> getHideHudShow;
    /// SceneController.
    Callback<void(int skillId)> playerTryAttack;
    Callback<> playerDoJump;
};
