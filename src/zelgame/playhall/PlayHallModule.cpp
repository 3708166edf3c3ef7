#include "core/mvc/ModuleRow.h"
#include "protocol/PlayHallProtocol.h"
#include "zelgame/playhall/PlayHallController.h"
#include "zelgame/playhall/model/PlayHallModel.h"

void definePlayHallModule(ModuleRow& row) {
    row.controller<PlayHallController>().protocol<PlayHallProtocol>();
}
