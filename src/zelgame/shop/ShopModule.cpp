/*
 * Registers the shop controller with its protocol and the four shop windows. Three of them open as
 * modals, while the quick-buy window has the PROP style and the order of the tips.
 */
#include "core/mvc/ModuleRow.h"
#include "protocol/ShopProtocol.h"
#include "zelgame/shop/ShopController.h"
#include "zelgame/shop/model/ShopModel.h"
#include "zelgame/shop/view/ActivityShopView.h"
#include "zelgame/shop/view/FastBuyView.h"
#include "zelgame/shop/view/PetAwakingShopView.h"
#include "zelgame/shop/view/ShopView.h"

void defineShopModule(ModuleRow& row) {
    row.controller<ShopController>().protocol<ShopProtocol>();
    row.view<ShopView>({.style = UIDefine::MODAL});
    row.view<ActivityShopView>({.style = UIDefine::MODAL});
    row.view<PetAwakingShopView>({.style = UIDefine::MODAL});
    row.view<FastBuyView>({.style = UIDefine::PROP, .order = UIDefine::UI_ORDER_TIP});
}
