#include "core/mvc/ModuleRow.h"
#include "zelgame/props/PropsController.h"

void definePropsModule(ModuleRow& row) {
    row.controller<PropsController>();
}
