// The boss family's guide dungeon: leaving it ends the boss family's tutorial.
#pragma once

#include "zelgame/dup/subcontroller/DupBaseController.h"

class DupBossFamilyController : public SubController<DupBossFamilyController, DupModel, DupBaseController> {
public:
    void removeDupTraceView() override;
    /// The player is of the boss family's level.
    bool isOpen() const;
};
