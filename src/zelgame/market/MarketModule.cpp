#include "core/mvc/ModuleRow.h"
#include "zelgame/market/MarketController.h"
#include "zelgame/market/model/MarketModel.h"

void defineMarketModule(ModuleRow& row) {
    row.controller<MarketController>();
}
