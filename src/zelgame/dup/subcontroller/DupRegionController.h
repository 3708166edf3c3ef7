// The region dungeons of the extraterritorial field, which show their trace in the tower's panel.
#pragma once

#include "zelgame/dup/subcontroller/DupBaseController.h"

class DupRegionController : public SubController<DupRegionController, DupModel, DupBaseController> {
public:
    void removeDupTraceView() override;
};
