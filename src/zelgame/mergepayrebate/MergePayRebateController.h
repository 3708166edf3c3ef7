// The controller of the recharge rebate after a server merge.
#pragma once

#include "core/mvc/BaseController.h"

class MergePayRebateModel;

class MergePayRebateController : public Controller<MergePayRebateController, MergePayRebateModel> {
public:
};
