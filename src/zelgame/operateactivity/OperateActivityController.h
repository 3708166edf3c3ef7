// The controller of the activities that the server configures.
#pragma once

#include "core/mvc/BaseController.h"
#include "platform/base/NotYetBuilt.h"

class OperateActivityModel;

class OperateActivityController : public Controller<OperateActivityController, OperateActivityModel> {
public:
    int getCurOpenedThemeType() const { return notYetBuilt(-1); }
};
