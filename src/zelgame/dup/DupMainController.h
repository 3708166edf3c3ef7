// The controller of entering, tracing and leaving dungeons.
#pragma once

#include <cstdint>

#include "core/base/EventBus.h"
#include "core/mvc/BaseController.h"
#include "platform/base/NotYetBuilt.h"
#include "zelgame/dup/DupDefine.h"
#include "zelgame/dup/DupEvents.h"

class DupModel;

class DupMainController : public Controller<DupMainController, DupModel> {
public:
    void openEnter(int /*type*/) { notYetBuilt(); }
    void openEnter() override { notYetBuilt(); }
    void onSCDupExpCharacter(int /*source*/, std::int64_t /*gain*/) { notYetBuilt(); }
    void requestActivityDupBuff(int /*buffId*/, int /*x*/, int /*y*/) { notYetBuilt(); }
    void onSCDupExpPet(int /*source*/, std::int64_t /*gain*/) { notYetBuilt(); }
    void enterGameInDupSceneCallback() { notYetBuilt(); }
    void showDupTraceView() { notYetBuilt(); }
    void openDupMultiApplyList() { notYetBuilt(); }
    void requestEnterDup(int /*dupId*/, int /*a*/ = 0, int /*b*/ = 0) { notYetBuilt(); }
    /// Leaves the dungeon for a reason, 0 when none.
    void requestExitDup(int /*reason*/ = 0) {
        fireGlobalEvent(Event::ExitDup{});
        notYetBuilt();
    }

    // The tutorial's steps in the dungeon windows.
    /// Closes the experience dungeon's result window.
    void guideExitExpDup() { notYetBuilt(); }
    void guideEnterStressDup() { requestEnterDup(DupDefine::StressDupBeginId); }
    /// Presses exit in the boss challenge's result window.
    void guideExitStressDup() { notYetBuilt(); }
    /// Presses challenge in the open advance page.
    void guideEnterPetDup() { notYetBuilt(); }
    /// Presses exit in the advance dungeon's result window.
    void guideExitPushDup() { notYetBuilt(); }
    void closeDupView() { notYetBuilt(); }
};
