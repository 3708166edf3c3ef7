// The dungeon of a bounty task: leaving it ends the task's hold on the dungeon.
#pragma once

#include "zelgame/dup/subcontroller/DupBaseController.h"

class DupBountyController : public SubController<DupBountyController, DupModel, DupBaseController> {
public:
    void removeDupTraceView() override;
    void requestViewDataWhenExitDup() override;
};
