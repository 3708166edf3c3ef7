/*
 * Registers the plan's controller with its protocol, and its page, which gets the default view
 * settings.
 */
#include "core/mvc/ModuleRow.h"
#include "protocol/InvestPlanProtocol.h"
#include "zelgame/investPlan/InvestPlanController.h"
#include "zelgame/investPlan/model/InvestPlanModel.h"
#include "zelgame/investPlan/view/InvestPlanView.h"

void defineInvestPlanModule(ModuleRow& row) {
    row.controller<InvestPlanController>().protocol<InvestPlanProtocol>();
    row.view<InvestPlanView>();
}
