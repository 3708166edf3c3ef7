#include "core/mvc/ModuleRow.h"
#include "protocol/NewYearActivityProtocol.h"
#include "zelgame/newYearActivity/NewYearActivityController.h"
#include "zelgame/newYearActivity/model/NewYearActivityModel.h"

void defineNewYearActivityModule(ModuleRow& row) {
    row.controller<NewYearActivityController>().protocol<NewYearActivityProtocol>();
}
