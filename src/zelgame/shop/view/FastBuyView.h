// The small popup that buys one item without the shop: the server picks the goods and the currencies.
#pragma once

#include <string>

#include "core/mvc/BaseView.h"
#include "layout/ItemtipsBuy.h"
#include "zelgame/common/CountStepper.h"
#include "zelgame/shop/model/vo/ShopVo.h"

class FastBuyView : public View<layout::ItemtipsBuy> {
public:
    using View::View;

    /// `payType` is the currency of the goods shown; with `multi` gold and bound gold pay together.
    void active(int itemTid, int payType, bool multi = false);
    void deactive() override { _stepper.stop(); }
    void setPositionX(float x);

    /// floor(gold / gold price), plus floor(bound gold / bound-gold price) in multi mode; a price of 0 pays for any,
    /// and a limited goods for no more than its limit leaves.
    static std::int64_t mostAffordable(int itemTid, int payType, bool multi);

private:
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void showPrice();
    void onCountStepped();
    void onCountTyped();
    void showTotals(std::int64_t total, bool tooMany);
    /// Told when a step meets the most that one quick buy takes.
    static std::string atMostMessage();

    int _itemTid = 0;
    int _payType = 0;
    bool _multi = false;
    ShopGoods _goods;
    bool _redrawOnType = false;
    CountStepper _stepper{
        _ui.bg.bottom.stepper,
        CountStepper::Options{.topMessage = atMostMessage(),
                              .onChange = {this, &FastBuyView::onCountStepped},
                              .onTyped = {this, &FastBuyView::onCountTyped},
                              .maxCount = {this, [this] { return mostAffordable(_itemTid, _payType, _multi); }}}};
};
