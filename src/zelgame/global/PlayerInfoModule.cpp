#include "core/mvc/ModuleRow.h"
#include "protocol/PlayerProtocol.h"
#include "zelgame/global/GlobalController.h"
#include "zelgame/global/PlayerRelay.h"

void definePlayerInfoModule(ModuleRow& row) {
    // The older windows are not listed here: only `older::init` lists them, and nothing in play calls it.
    row.controller<GlobalController, PlayerRelay>().protocol<PlayerProtocol>();
}
