#include "core/mvc/ModuleRow.h"
#include "zelgame/exchange/ExchangeController.h"
#include "zelgame/exchange/model/ExchangeModel.h"

void defineExchangeModule(ModuleRow& row) {
    row.controller<ExchangeController>();
}
