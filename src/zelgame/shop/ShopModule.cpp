#include "core/mvc/ModuleRow.h"
#include "zelgame/shop/ShopController.h"
#include "zelgame/shop/model/ShopModel.h"

void defineShopModule(ModuleRow& row) {
    row.controller<ShopController>();
}
