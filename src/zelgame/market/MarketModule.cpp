/*
 * Registers the market's controller with its protocol and its windows as modal views.
 */
#include "core/mvc/ModuleRow.h"
#include "protocol/MarketProtocol.h"
#include "zelgame/market/MarketController.h"
#include "zelgame/market/model/MarketModel.h"
#include "zelgame/market/view/MarketRecordView.h"
#include "zelgame/market/view/MarketSaleView.h"
#include "zelgame/market/view/MarketView.h"

void defineMarketModule(ModuleRow& row) {
    row.controller<MarketController>().protocol<MarketProtocol>();
    // The main window alone hides the HUD; the sale and records windows leave that setting at its
    // default.
    row.view<MarketView>({.style = UIDefine::MODAL, .hideHud = true});
    row.view<MarketSaleView>({.style = UIDefine::MODAL});
    row.view<MarketRecordView>({.style = UIDefine::MODAL});
}
