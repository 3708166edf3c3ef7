#include "core/mvc/ModuleRow.h"
#include "zelgame/openServerRank/OpenServerRankController.h"
#include "zelgame/openServerRank/model/OpenServerRankModel.h"

void defineOpenServerRankModule(ModuleRow& row) {
    row.controller<OpenServerRankController>();
}
