// The extraterritorial fund's window: a row a day with its award, the one-time award, the time left, and the buy and
// claim buttons.
#pragma once

#include "core/mvc/BaseView.h"
#include "layout/Invest.h"

class ExtraterritorialInvestView : public View<layout::Invest> {
public:
    using View::View;

    void active();
    void deactive() override;

private:
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void rebuildList();
    void refreshLeftButtons();
    void refreshTime();
    void onDayAdd(const zel::ItemEvent& event);
    void buy();

    TimerId _timer = 0;
};
