// The controller of the market between players.
#pragma once

#include "core/mvc/BaseController.h"

class MarketModel;

class MarketController : public Controller<MarketController, MarketModel> {
public:
};
