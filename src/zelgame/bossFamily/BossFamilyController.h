// The controller of the boss family maps, and the way into the boss window whose tabs hold the boss challenges,
// the boss family, the multi-player dungeons and the world boss.
#pragma once

#include "core/mvc/BaseController.h"
#include "platform/base/NotYetBuilt.h"

class BossFamilyModel;

class BossFamilyController : public Controller<BossFamilyController, BossFamilyModel> {
public:
    /// The boss window at that tab (a `BossFamilyConst::ViewIndex`), unless the player is inside a dungeon or the
    /// tab's function is still locked, which the player is told.
    void openEnter(int page);
    /// At the boss challenges' tab.
    void openEnter() override;
    void closeEnter();
    /// The boss family's rampage: its activity of the hall is running.
    bool isInActivityTime() const;

    bool isGrabBossBtn() const { return notYetBuilt(false); }
    void grabBossLogic() { notYetBuilt(); }
};
