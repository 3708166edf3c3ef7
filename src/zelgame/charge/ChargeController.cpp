#include "zelgame/charge/ChargeController.h"

#include "core/GameHooks.h"
#include "core/GameMode.h"

void ChargeController::init() {
    Controller::init();
    game().hooks().openCharge = {this, [this] { openEnter(); }};
}
