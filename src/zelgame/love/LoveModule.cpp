#include "core/mvc/ModuleRow.h"
#include "zelgame/love/LoveController.h"
#include "zelgame/love/model/LoveModel.h"

void defineLoveModule(ModuleRow& row) {
    row.controller<LoveController>();
}
