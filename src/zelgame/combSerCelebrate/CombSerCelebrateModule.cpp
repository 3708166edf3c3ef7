#include "core/mvc/ModuleRow.h"
#include "protocol/CombSerCelebrateProtocol.h"
#include "zelgame/combSerCelebrate/CombSerCelebrateController.h"
#include "zelgame/combSerCelebrate/model/CombSerCelebrateModel.h"

void defineCombSerCelebrateModule(ModuleRow& row) {
    row.controller<CombSerCelebrateController>().protocol<CombSerCelebrateProtocol>();
}
