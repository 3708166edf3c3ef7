#include "zelgame/vip/VipController.h"

#include "platform/base/NotYetBuilt.h"
#include "zelgame/vip/model/VipModel.h"

void VipController::openEnter(int /*level*/) {
    notYetBuilt();
}

void VipController::backLogin() {
    getModel().clear();
}

int VipController::getVipLv() const {
    return getModel().getVipLv();
}
