/*
 * Forwards two window requests to the shared dungeon window opener; only the award window is given
 * a parent.
 */
#include "zelgame/dup/subcontroller/DupViewController.h"

#include "zelgame/dup/subcontroller/DupBaseController.h"

void DupViewController::showDupAwardView(const ViewArgs& data, Ptr<BaseView> parent) {
    DupBaseController::openWindow("DupAwardView", data, parent);
}

void DupViewController::showDupExpHelpView() {
    DupBaseController::openWindow("DupExpHelpView", {});
}
