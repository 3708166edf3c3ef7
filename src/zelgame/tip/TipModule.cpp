#include "core/mvc/ModuleRow.h"
#include "zelgame/tip/TipController.h"

void defineTipModule(ModuleRow& row) {
    row.controller<TipController>();
}
