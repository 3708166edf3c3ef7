// The controller of the recharge rebate after a server merge.
#pragma once

#include "core/mvc/BaseController.h"
#include "platform/base/NotYetBuilt.h"

class MergePayRebateModel;

class MergePayRebateController : public Controller<MergePayRebateController, MergePayRebateModel> {
public:
    bool isOpen() const { return notYetBuilt(false); }
    bool isRedOnFunc() const { return notYetBuilt(false); }
    void openEnter() override { notYetBuilt(); }
    /// Closes the rebate window when it is open.
    void closeEnter() { notYetBuilt(); }
};
