/*
 * Ties the operating activities together for the framework: one call puts the controller, its
 * protocol and the three views on the module row that the caller passes in.
 */
#include "core/mvc/ModuleRow.h"
#include "protocol/OperateActivityProtocol.h"
#include "zelgame/operateactivity/OperateActivityController.h"
#include "zelgame/operateactivity/model/OperateActivityModel.h"
#include "zelgame/operateactivity/view/OperateActivityAccPayOrCostView.h"
#include "zelgame/operateactivity/view/OperateActivityLimitBuyView.h"
#include "zelgame/operateactivity/view/OperateActivityView.h"

void defineOperateActivityModule(ModuleRow& row) {
    row.controller<OperateActivityController>().protocol<OperateActivityProtocol>();
    // Only this view is given a style; the other two keep the defaults.
    row.view<OperateActivityView>({.style = UIDefine::MODAL});
    row.view<OperateActivityAccPayOrCostView>();
    row.view<OperateActivityLimitBuyView>();
}
