#include "core/mvc/ModuleRow.h"
#include "zelgame/props/PropsController.h"
#include "zelgame/props/model/PropsModel.h"

void definePropsModule(ModuleRow& row) {
    row.controller<PropsController>();
}
