/*
 * Ties the settings model to the rest of the game. Hooks read the sound switches from the model,
 * the settings and lock windows are opened here, and avatar changes and feedback leave as packets,
 * with the server's answer to feedback passed on as an event.
 */
#include "zelgame/setting/SettingController.h"

#include "core/GameHooks.h"
#include "core/GameMode.h"
#include "core/net/Net.h"
#include "core/ui/UI.h"
#include "protocol/SettingProtocol.h"
#include "zelgame/setting/SettingEvents.h"
#include "zelgame/setting/model/SettingModel.h"
#include "zelgame/setting/view/SafetyLockView.h"
#include "zelgame/setting/view/SettingSafetyLockTabView.h"
#include "zelgame/setting/view/SettingView.h"

void SettingController::init() {
    Controller::init();
    // Both hooks ask the model at each call, so a switch changed later counts without registering
    // again.
    game().hooks().isAudioOn = {this, [] { return static_cast<bool>(getModel().getValue(SettingDefine::Audio)); }};
    game().hooks().isMusicOn = {this, [] { return static_cast<bool>(getModel().getValue(SettingDefine::Music)); }};
}

void SettingController::gameStartCallback() {
    getModel().initPush();
}

void SettingController::reconnect() {
    if (const auto page = game().ui().findView<SettingSafetyLockTabView>()) page->onReconnect();
}

void SettingController::backLogin() {
    // Zeros and an empty list mean no password, no engaged lock and no guarded operation, until
    // the server reports again.
    getModel().updateLockData(0, 0, 0, {});
}

void SettingController::openEnter(std::optional<int> tab) {
    game().ui().open<SettingView>(tab);
}

void SettingController::openSafetylockView() {
    game().ui().open<SafetyLockView>();
}

void SettingController::operationLockView(SettingDefine::SafetyLockType lockType, const std::function<void()>& action) {
    // Both tests must hold: a guarded kind still runs while the lock is not engaged. The action is
    // not kept for later, so the player has to repeat it after unlocking.
    if (getModel().getSafetyLockState() && getModel().isGuarded(lockType)) return openSafetylockView();
    action();
}

void SettingController::csUpdateAvatar(int avatarId) {
    sendNetMsg(CS_UPDATE_AVATAR{.avatar_id = avatarId});
}

void SettingController::csSubmitAdvise(AdviseKind kind, const std::string& title, const std::string& content) {
    sendNetMsg(CS_SUBMIT_ADVICE{.kind = static_cast<int>(kind), .title = title, .content = content});
}

void SettingController::onSCSubmitAdvice(const SC_SUBMIT_ADVICE& packet) {
    fireGlobalEvent(Event::SettingAdviseSubmitReturn{packet.result});
}
