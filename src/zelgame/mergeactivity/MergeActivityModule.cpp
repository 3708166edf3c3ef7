#include "core/mvc/ModuleRow.h"
#include "zelgame/mergeactivity/MergeActivityController.h"
#include "zelgame/mergeactivity/model/MergeActivityModel.h"

void defineMergeActivityModule(ModuleRow& row) {
    row.controller<MergeActivityController>();
}
