/*
 * Registers the controller of fighting between players, without any view.
 */
#include "core/mvc/ModuleRow.h"
#include "zelgame/playerPVP/PlayerPVPController.h"

void definePlayerPVPModule(ModuleRow& row) {
    row.controller<PlayerPVPController>();
}
