#include "core/mvc/ModuleRow.h"
#include "zelgame/investPlan/InvestPlanController.h"
#include "zelgame/investPlan/model/InvestPlanModel.h"

void defineInvestPlanModule(ModuleRow& row) {
    row.controller<InvestPlanController>();
}
