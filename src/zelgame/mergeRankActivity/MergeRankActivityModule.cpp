#include "core/mvc/ModuleRow.h"
#include "protocol/MergeRankActivityProtocol.h"
#include "zelgame/mergeRankActivity/MergeRankActivityController.h"
#include "zelgame/mergeRankActivity/model/MergeRankActivityModel.h"

void defineMergeRankActivityModule(ModuleRow& row) {
    row.controller<MergeRankActivityController>().protocol<MergeRankActivityProtocol>();
}
