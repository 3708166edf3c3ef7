// The rebate page of the operating window, for the pay rebate and the cost rebate: the banner with the player's total
// and the time left, and one row a reward with its claim button.
#pragma once

#include <vector>

#include "core/mvc/BaseView.h"
#include "layout/MoneyEventCharge.h"
#include "protocol/OperateActivityProtocol.h"
#include "zelgame/common/ServerCountdown.h"

class OperateActivityAccPayOrCostView : public View<layout::MoneyEventCharge> {
public:
    using View::View;

    /// `type` is the pay rebate's kind or the cost rebate's.
    void active(int type);
    void deactive() override;

private:
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void reload();
    void refreshBanner();
    void refreshList();
    void onRowAdd(const zel::ItemEvent& event);
    void press(const OperateAwardRow& row);

    int _type = 0;
    std::vector<OperateAwardRow> _rows;
    std::int64_t _curVal = 0;
    ServerCountdown _countdown{*this};
};
