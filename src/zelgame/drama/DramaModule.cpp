#include "core/mvc/ModuleRow.h"
#include "zelgame/drama/DramaController.h"
#include "zelgame/drama/model/DramaModel.h"

void defineDramaModule(ModuleRow& row) {
    row.controller<DramaController>();
}
