// What the shops report.
#pragma once

namespace Event {

/// A tab's red dot has come or gone; `tab` is a ShopDefine::ViewTab.
struct ShopTabRedChange {
    int tab = 0;
};
/// The server has counted a purchase of a goods; 0 stands for a whole list of them.
struct ShopLimitNumChange {
    int goodsId = 0;
};
/// A purchase has been answered; features that quick-buy refresh on it.
struct UpdateGoodsLimit {};
/// A new goods list.
struct UpdateShopView {};
struct UpdateShopTop {
    int kind = 0;
};
/// A new awakening stock, and a goods of it bought.
struct AwakenShopInit {};
struct AwakenShopRefresh {
    int goodsId = 0;
};

}  // namespace Event
