#include "core/mvc/ModuleRow.h"
#include "zelgame/dramaDialog/DramaDialogController.h"
#include "zelgame/dramaDialog/model/DramaDialogModel.h"

void defineDramaDialogModule(ModuleRow& row) {
    row.controller<DramaDialogController>();
}
