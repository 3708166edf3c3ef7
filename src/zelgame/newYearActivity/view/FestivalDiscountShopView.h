// The discount shop tab: goods added to a cart that the server mirrors line by line, plus and minus held to repeat
// with one message to the server when the finger lifts, and the whole cart bought at its tier for gold.
#pragma once

#include <vector>

#include "core/mvc/BaseView.h"
#include "layout/LaborDaySale.h"
#include "zelgame/common/HoldRepeater.h"
#include "zelgame/newYearActivity/model/FestivalDiscountCart.h"
#include "zelgame/newYearActivity/model/constData/NewYearActivityDefine.h"

class FestivalDiscountShopView : public View<layout::LaborDaySale> {
public:
    static constexpr double REPEAT_SECONDS = 0.2;

    using View::View;

    void active(const FestivalPageData& data = {});
    void deactive() override;

private:
    void onCreate() override;
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void rebuildAll();
    void rebuildCart(bool toEnd = false);
    void refreshTotals();
    void onGoodAdd(const zel::ItemEvent& event);
    void addToCart(int index, Ptr<zel::Widget> icon);
    void flyIcon(Ptr<zel::Widget> icon);
    /// One step of a line; true when its count changed.
    bool step(int index, int by);
    void showLine(int position);
    void bindLine(int position, int index);
    void endHold(int index);
    void typeCount(int index, Ptr<zel::Widget> field);
    void deleteLine(int index);
    void removeLine(int index);
    void buy();

    std::vector<DiscountShopGood> _goods;
    HoldRepeater _holds;
    /// A step of the press that is held changed the count.
    bool _isChangedByHold = false;
};
