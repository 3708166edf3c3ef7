/*
 * Registers the bar's controller and view, with an order 900,000 above the base order of windows
 * and a mark that preserves it at the cache limit.
 */
#include "core/mvc/ModuleRow.h"
#include "zelgame/topCurrency/TopCurrencyController.h"
#include "zelgame/topCurrency/model/TopCurrencyModel.h"
#include "zelgame/topCurrency/view/TopCurrencyView.h"

void defineTopCurrencyModule(ModuleRow& row) {
    row.controller<TopCurrencyController>();
    constexpr int ORDER_OVER_WINDOWS = UIDefine::UI_ORDER_WINDOW + 900'000;
    row.view<TopCurrencyView>({.order = ORDER_OVER_WINDOWS, .preservedForCachelimit = true});
}
