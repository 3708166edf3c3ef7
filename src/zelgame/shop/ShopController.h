// The controller of the shops.
#pragma once

#include "core/mvc/BaseController.h"

class ShopModel;

class ShopController : public Controller<ShopController, ShopModel> {
public:
};
