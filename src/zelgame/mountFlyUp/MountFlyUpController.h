// The controller of the items that make a mount or wings jump a step.
#pragma once

#include "core/mvc/BaseController.h"
#include "platform/base/NotYetBuilt.h"

class MountFlyUpModel;

class PropsVo;

class MountFlyUpController : public Controller<MountFlyUpController, MountFlyUpModel> {
public:
    void useMountFlyUpItem(const Shared<PropsVo>& /*item*/) { notYetBuilt(); }
    void useFeatherFlyUpItem(const Shared<PropsVo>& /*item*/) { notYetBuilt(); }
    void openFlyUpItemExchangeView(const Shared<PropsVo>& /*item*/) { notYetBuilt(); }
};
