#include "core/mvc/ModuleRow.h"
#include "zelgame/topCurrency/TopCurrencyController.h"
#include "zelgame/topCurrency/model/TopCurrencyModel.h"

void defineTopCurrencyModule(ModuleRow& row) {
    row.controller<TopCurrencyController>();
}
