#include "core/mvc/ModuleRow.h"
#include "protocol/DefendGoddessProtocol.h"
#include "zelgame/defendGoddess/DefendGoddessController.h"
#include "zelgame/defendGoddess/model/DefendGoddessModel.h"

void defineDefendGoddessModule(ModuleRow& row) {
    row.controller<DefendGoddessController>().protocol<DefendGoddessProtocol>();
}
