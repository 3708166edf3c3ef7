// The controller of the currency bar.
#pragma once

#include "core/mvc/BaseController.h"

class TopCurrencyModel;

class TopCurrencyController : public Controller<TopCurrencyController, TopCurrencyModel> {
public:
};
