#include "core/mvc/ModuleRow.h"
#include "zelgame/rank/RankController.h"
#include "zelgame/rank/model/RankModel.h"

void defineRankModule(ModuleRow& row) {
    row.controller<RankController>();
}
