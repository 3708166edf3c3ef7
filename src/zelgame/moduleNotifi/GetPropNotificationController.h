// Watches the bag: it announces what arrives, and offers what the player could put to use now.
#pragma once

#include "core/Timer.h"
#include "core/mvc/BaseController.h"
#include "zelgame/moduleNotifi/prompts/ItemPrompts.h"

namespace Event {
struct BagRefresh;
}

class GetPropNotificationController : public Controller<GetPropNotificationController>, public ItemPrompts {
public:
    void backLogin() override;

private:
    void addAllGlobalEventHandler() override;
    void onMapLoadGameSceneHandler();
    void listen();
    void runNextFullCheck();
    void onBagRefreshHandler(const Event::BagRefresh& change);
    void onPlayerLevelChangeHandler();
    /// At the level that has no pill of its own, the dialog leads to the window that gives one.
    void advertiseLvUpProp();
    void advertiseLvUpProp(bool hasPill);

    /// Owns the listeners and timers of one stay in the game.
    Owner _stay;
    /// Set while the full checks run, one each frame.
    TimerId _frameCallbackIndex = 0;
    std::size_t _nextCheck = 0;
};
