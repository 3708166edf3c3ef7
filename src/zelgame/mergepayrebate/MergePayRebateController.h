// The controller of the recharge rebate after a server merge.
#pragma once

#include "platform/base/NotYetBuilt.h"
#include "core/mvc/BaseController.h"

class MergePayRebateModel;

class MergePayRebateController : public Controller<MergePayRebateController, MergePayRebateModel> {
public:
    bool isOpen() const { return notYetBuilt(false); }
};
