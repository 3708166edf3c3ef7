/*
 * Passes requests from other features to the VIP window, sends the award claims to the server, and
 * reads or empties the model that holds the VIP state.
 */
#include "zelgame/vip/VipController.h"

#include "protocol/PlayerProtocol.h"
#include "zelgame/vip/model/VipModel.h"
#include "zelgame/vip/view/VipView.h"

void VipController::openEnter(int level) {
    game().ui().open<VipView>(level);
}

void VipController::requestOnceAward(int level) {
    sendNetMsg(CS_VIP_ONCE_AWARD{.level = level});
}

void VipController::requestWeekAward() {
    sendNetMsg(CS_VIP_WEEK_AWARD{});
}

void VipController::backLogin() {
    getModel().clear();
}

int VipController::getVipLv() const {
    return getModel().getVipLv();
}
