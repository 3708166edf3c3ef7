#include "core/mvc/ModuleRow.h"
#include "zelgame/loading/LoadingController.h"
#include "zelgame/loading/model/LoadingModel.h"

void defineLoadingModule(ModuleRow& row) {
    row.controller<LoadingController>();
}
