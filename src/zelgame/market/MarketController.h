// The controller of the market between players.
#pragma once

#include "core/mvc/BaseController.h"
#include "platform/base/NotYetBuilt.h"

class MarketModel;

class MarketController : public Controller<MarketController, MarketModel> {
public:
    void openEnter() override { notYetBuilt(); }
    /// The market, searching for the listings of an item.
    void tryToOpenMarketBySearch(int /*itemTid*/) { notYetBuilt(); }
};
