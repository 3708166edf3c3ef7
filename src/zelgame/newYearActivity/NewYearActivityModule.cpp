#include "core/mvc/ModuleRow.h"
#include "zelgame/newYearActivity/NewYearActivityController.h"
#include "zelgame/newYearActivity/model/NewYearActivityModel.h"

void defineNewYearActivityModule(ModuleRow& row) {
    row.controller<NewYearActivityController>();
}
