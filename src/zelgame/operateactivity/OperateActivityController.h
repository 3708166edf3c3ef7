// The controller of the activities that the server configures.
#pragma once

#include "core/mvc/BaseController.h"

class OperateActivityModel;

class OperateActivityController : public Controller<OperateActivityController, OperateActivityModel> {
public:
};
