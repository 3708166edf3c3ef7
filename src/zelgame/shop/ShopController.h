// The controller of the shops.
#pragma once

#include <optional>

#include "core/mvc/BaseController.h"
#include "platform/base/NotYetBuilt.h"

class ShopModel;

class ShopController : public Controller<ShopController, ShopModel> {
public:
    void openEnter(int /*page*/, std::optional<int> /*itemTid*/ = {}) { notYetBuilt(); }
    void openEnter() override { notYetBuilt(); }
    void openPetAwakenShop() { notYetBuilt(); }
};
