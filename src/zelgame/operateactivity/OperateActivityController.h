// The controller of the activities that the server configures.
#pragma once

#include "platform/base/NotYetBuilt.h"
#include "core/mvc/BaseController.h"

class OperateActivityModel;

class OperateActivityController : public Controller<OperateActivityController, OperateActivityModel> {
public:
    int getCurOpenedThemeType() const { return notYetBuilt(-1); }
};
