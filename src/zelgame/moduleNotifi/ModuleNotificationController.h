// Collects the features' improvement notices into the list that the HUD's improvement button opens.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "core/mvc/BaseController.h"

class ModuleNotificationModel;

namespace Event {
struct MODULE_OPRATE_NOTIFICATION;
}

class ModuleNotificationController : public Controller<ModuleNotificationController, ModuleNotificationModel> {
public:
    void backLogin() override;

    void openNotifiView();
    /// Whether the improvement button is to show.
    bool checkCanShowIcon() const;
    /// The same once the game has settled; it announces the answer, and closes the list window on a no.
    bool checkNotificationIconCanShow();
    bool checkLevel() const;

private:
    void addAllGlobalEventHandler() override;
    void onNotice(const Event::MODULE_OPRATE_NOTIFICATION& notice);
    void onSceneLoaded();
    void playVoice(const std::string& key);

    /// Owns the listeners and the timer that last from the scene's loading until the return to the login screen.
    Owner _session;
    bool _isStarted = false;
    std::map<std::string, std::int64_t> _voicePlayedAt;
};
