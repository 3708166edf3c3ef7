#include "core/mvc/ModuleRow.h"
#include "zelgame/fourDaysCelebration/FourDaysCelebrationController.h"
#include "zelgame/fourDaysCelebration/model/FourDaysCelebrationModel.h"

void defineFourDaysCelebrationModule(ModuleRow& row) {
    row.controller<FourDaysCelebrationController>();
}
