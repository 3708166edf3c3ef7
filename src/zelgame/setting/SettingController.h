// The controller of the player's settings, and the gate that the safety lock puts before risky operations.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/mvc/BaseController.h"
#include "zelgame/setting/model/constData/SettingDefine.h"

class SettingModel;
struct SC_PLAYER_SETTING;
struct SC_SUBMIT_ADVICE;

class SettingController : public Controller<SettingController, SettingModel> {
public:
    enum class AdviseKind { Suggestion = 1, Problem = 2 };

    void init() override;
    void gameStartCallback() override;
    void reconnect() override;
    /// The lock's state was the last character's.
    void backLogin() override;

    void openEnter() override { openEnter(std::nullopt); }
    void openEnter(std::optional<int> tab);
    void openChatSetting() { openEnter(SettingDefine::TabChat); }
    void openSafetylockView();

    /// Runs the action at once; but while the lock guards its kind, drops it and opens the unlock window.
    void operationLockView(SettingDefine::SafetyLockType lockType, const std::function<void()>& action);

    void csUpdateAvatar(int avatarId);
    void csSubmitAdvise(AdviseKind kind, const std::string& title, const std::string& content);
    void onSCSubmitAdvice(const SC_SUBMIT_ADVICE& packet);
    /// Settings are kept on the device, so the server's copy is of no use.
    void onSCPlayerSetting(const SC_PLAYER_SETTING&) {}
};
