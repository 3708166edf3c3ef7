// The advance dungeon: its trace panel, the lobby it goes back to, and whether the player has reached it.
#pragma once

#include "zelgame/dup/subcontroller/DupBaseController.h"

class DupPushController : public SubController<DupPushController, DupModel, DupBaseController> {
public:
    void removeDupTraceView() override;
    /// Back to the lobby, which has no advance page of its own, unless the player flies; the runs asked again.
    void requestViewDataWhenExitDup() override;
    bool isOpen() const;
};
