#include "core/mvc/ModuleRow.h"
#include "zelgame/explore/ExploreController.h"
#include "zelgame/explore/model/ExploreModel.h"

void defineExploreModule(ModuleRow& row) {
    row.controller<ExploreController>();
}
