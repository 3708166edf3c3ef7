// The controller of reviving after a death.
#pragma once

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
    void backLogin() override { _requests.dropCallbacks(); }

    /// Sent a moment later.
    void reqPlayerRelive(int reliveType);
    void closeReliveView();

private:
    void addAllGlobalEventHandler() override;
    void onMainPlayerDead(const Event::MainPlayerDead& death);

    Owner _requests;
};
