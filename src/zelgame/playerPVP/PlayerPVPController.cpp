/*
 * Sends the asked mode to the server unchecked and stores nothing here.
 */
#include "zelgame/playerPVP/PlayerPVPController.h"

#include "protocol/PlayerProtocol.h"

void PlayerPVPController::reqPlayerChangePkmode(int mode) {
    sendNetMsg(CS_PLAYER_CHANGE_PKMODE{.pk_mode = mode});
}
