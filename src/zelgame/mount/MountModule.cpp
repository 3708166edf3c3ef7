/*
 * Registers the mount controller with its protocol, and the module's three views with their
 * display options.
 */
#include "core/mvc/ModuleRow.h"
#include "protocol/MountProtocol.h"
#include "zelgame/common/StepUpResult.h"
#include "zelgame/mount/MountController.h"
#include "zelgame/mount/model/MountModel.h"
#include "zelgame/mount/view/ConsumeLvUpView.h"
#include "zelgame/mount/view/MountContent.h"
#include "zelgame/mount/view/MountView.h"

void defineMountModule(ModuleRow& row) {
    row.controller<MountController>().protocol<MountProtocol>();
    // The main window covers the screen, so the HUD is hidden with it.
    row.view<MountView>({.style = UIDefine::FULLSCREEN, .hideHud = true});
    row.view<MountContent>();
    row.view<ConsumeLvUpView>(StepUpResult::Entry);
}
