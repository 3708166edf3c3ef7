#include "zelgame/welfare/WelfareController.h"

#include "core/net/Net.h"
#include "protocol/FirstPayProtocol.h"

void WelfareController::csFirstPay() {
    sendNetMsg(CS_FIRST_PAY{});
}

void WelfareController::csDayFirstPay() {
    sendNetMsg(CS_DAY_FIRST_PAY{});
}
