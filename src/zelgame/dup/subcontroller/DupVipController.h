// The VIP dungeons: their trace panel, the lobby they go back to, and whether the player has reached them.
#pragma once

#include "zelgame/dup/subcontroller/DupBaseController.h"

class DupVipController : public SubController<DupVipController, DupModel, DupBaseController> {
public:
    void removeDupTraceView() override;
    /// Back to the lobby's VIP page, unless the player flies, and the page's data asked again.
    void requestViewDataWhenExitDup() override;
    bool isOpen() const;
};
