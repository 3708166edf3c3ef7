#include "core/mvc/ModuleRow.h"
#include "zelgame/funcOpen/FuncOpenController.h"
#include "zelgame/funcOpen/model/FuncOpenModel.h"

void defineFuncOpenModule(ModuleRow& row) {
    row.controller<FuncOpenController>();
}
