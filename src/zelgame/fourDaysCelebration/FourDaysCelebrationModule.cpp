#include "core/mvc/ModuleRow.h"
#include "protocol/FourDaysCelebrationProtocol.h"
#include "zelgame/fourDaysCelebration/FourDaysCelebrationController.h"
#include "zelgame/fourDaysCelebration/model/FourDaysCelebrationModel.h"

void defineFourDaysCelebrationModule(ModuleRow& row) {
    row.controller<FourDaysCelebrationController>().protocol<FourDaysCelebrationProtocol>();
}
