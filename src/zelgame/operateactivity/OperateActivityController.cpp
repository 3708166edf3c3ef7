#include "zelgame/operateactivity/OperateActivityController.h"

#include "protocol/OperateActivityProtocol.h"
#include "zelgame/operateactivity/model/OperateActivityModel.h"

void OperateActivityController::backLogin() {
    getModel().clearData();
}

int OperateActivityController::getCurOpenedThemeType() const {
    return getModel().getCurOpenedThemeType();
}

void OperateActivityController::onSCAdminActivityInfo(const SC_ADMIN_ACTIVITY_INFO& packet) {
    getModel().initAllOperateActivityInfo(packet.list);
}

void OperateActivityController::onSCAdminActivityStateUp(const SC_ADMIN_ACTIVITY_STATE_UP& packet) {
    getModel().updateOperateActivityState(packet.info);
}
