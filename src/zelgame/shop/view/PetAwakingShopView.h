// The companion awakening shop: the stock that the server draws for the player, three goods to a row, and its
// refresh by a free turn, a token or gold.
#pragma once

#include "layout/PetAwakingMaterialShop.h"
#include "zelgame/common/frames/FramedView.h"

class ShopVo;

class PetAwakingShopView : public UnFullScreenViewMaster<layout::PetAwakingMaterialShop> {
public:
    using UnFullScreenViewMaster::UnFullScreenViewMaster;

    /// The awakening price codes.
    static int payTypeOf(int priceType);
    static constexpr int REFRESH_TOKEN = 2380001;

    void active(int argument = 0);
    void deactive() override;

private:
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void refresh();
    void onRowAdd(const zel::ItemEvent& event);
    void showBox(const layout::PetAwakingMaterialShop::StockRow::Box& box, const ShopVo& goods);
    void buy(const ShopVo& goods);
};
