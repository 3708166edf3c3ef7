// The controller of the exchange of materials.
#pragma once

#include "core/mvc/BaseController.h"

class ExchangeModel;

class ExchangeController : public Controller<ExchangeController, ExchangeModel> {
public:
};
