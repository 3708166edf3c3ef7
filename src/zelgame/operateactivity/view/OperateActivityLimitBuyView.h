// The limited sale page of the operating window: the time left today, the player's gold, and one card an item on sale,
// with its prices, marks and buy button.
#pragma once

#include <vector>

#include "core/mvc/BaseView.h"
#include "layout/MoneyEventLimitedBuy.h"
#include "zelgame/common/ServerCountdown.h"
#include "zelgame/operateactivity/model/OperateActivityRecords.h"

class OperateActivityLimitBuyView : public View<layout::MoneyEventLimitedBuy> {
public:
    using View::View;

    void active(int type);
    /// The sale's red dot goes once the page has been seen.
    void deactive() override;

private:
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void refresh();
    void refreshGold();
    void startCountdown();
    void onItemAdd(const zel::ItemEvent& event);
    void buy(const LimitSaleEntry& entry);

    std::vector<LimitSaleEntry> _items;
    std::string _timeText;
    ServerCountdown _countdown{*this};
};
