#include "core/mvc/ModuleRow.h"
#include "zelgame/guide/GuideController.h"
#include "zelgame/guide/model/GuideModel.h"

void defineGuideModule(ModuleRow& row) {
    row.controller<GuideController>();
}
