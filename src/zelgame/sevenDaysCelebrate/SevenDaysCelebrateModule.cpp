#include "core/mvc/ModuleRow.h"
#include "protocol/SevenDaysCelebrateProtocol.h"
#include "zelgame/sevenDaysCelebrate/SevenDaysCelebrateController.h"
#include "zelgame/sevenDaysCelebrate/model/SevenDaysCelebrateModel.h"

void defineSevenDaysCelebrateModule(ModuleRow& row) {
    row.controller<SevenDaysCelebrateController>().protocol<SevenDaysCelebrateProtocol>();
}
