/*
 * Registers the four-day celebration: its controller, the protocol that serves it, and its window,
 * which is opened in the modal style.
 */
#include "core/mvc/ModuleRow.h"
#include "protocol/FourDaysCelebrationProtocol.h"
#include "zelgame/fourDaysCelebration/FourDaysCelebrationController.h"
#include "zelgame/fourDaysCelebration/model/FourDaysCelebrationModel.h"
#include "zelgame/fourDaysCelebration/view/FourDaysCelebrationView.h"

void defineFourDaysCelebrationModule(ModuleRow& row) {
    row.controller<FourDaysCelebrationController>().protocol<FourDaysCelebrationProtocol>();
    row.view<FourDaysCelebrationView>({.style = UIDefine::MODAL});
}
