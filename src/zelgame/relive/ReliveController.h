// The controller of reviving after a death.
#pragma once

#include <memory>

#include "core/mvc/BaseController.h"

namespace Event {
struct MainPlayerDead;
}

namespace ReliveType {
constexpr int BIRTH_POINT = 0;
constexpr int IN_PLACE = 1;
/// The area war's, for the camp that holds the totem.
constexpr int MIDDLE_POINT = 2;
}  // namespace ReliveType

class ReliveController : public Controller<ReliveController> {
public:
    void backLogin() override {
        _requests.dropCallbacks();
        _death.reset();
    }

    /// Sent a moment later.
    void reqPlayerRelive(int reliveType);
    void closeReliveView();

private:
    void addAllGlobalEventHandler() override;
    void onMainPlayerDead(const Event::MainPlayerDead& death);
    /// A story's conversation closes every window under it, this one too: a player still down gets it back.
    void offerAgainAfterStory();

    Owner _requests;
    /// The death that the player has not yet risen from.
    std::shared_ptr<const Event::MainPlayerDead> _death;
};
