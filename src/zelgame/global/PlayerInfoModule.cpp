#include "core/mvc/ModuleRow.h"
#include "protocol/PlayerProtocol.h"
#include "zelgame/global/GlobalController.h"
#include "zelgame/global/PlayerRelay.h"

void definePlayerInfoModule(ModuleRow& row) {
    row.controller<GlobalController, PlayerRelay>().protocol<PlayerProtocol>();
}
