/*
 * Closes the region trace panel after the base class's own clean-up.
 */
#include "zelgame/dup/subcontroller/DupRegionController.h"

void DupRegionController::removeDupTraceView() {
    DupBaseController::removeDupTraceView();
    closeIfOpen(DupDefine::DupTraceView(DupDefine::RegionType));
}
