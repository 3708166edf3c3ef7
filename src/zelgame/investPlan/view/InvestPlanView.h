// The investment plan's page of the welfare window: the offer before buying, and after buying a page a day with its
// award and VIP award, the days' tabs and the progress through the seven days.
#pragma once

#include "core/mvc/BaseView.h"
#include "layout/InvestPlan.h"
#include "zelgame/common/ServerCountdown.h"

class InvestPlanView : public View<layout::InvestPlan> {
public:
    using View::View;

    void active(int page = 0);
    void deactive() override;

private:
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void updateView();
    void showOffer();
    void showSaleTime(std::int64_t left);
    void showBought();
    void refreshVipTip();
    /// The first reached day not complete, else the last reached one; counted from 0.
    int pageToShow() const;
    void goToPage(int page, bool isScrolled);
    void refreshTabs();
    void onOfferAdd(const zel::ItemEvent& event);
    void onDayPageAdd(const zel::ItemEvent& event);
    void fillNormalRow(const layout::InvestPlanRow& row, int day);
    void fillVipRow(const layout::InvestPlanRow& row, int day);
    void buy();
    void claim(int day, int kind);

    int _page = 0;
    ServerCountdown _saleCountdown{*this};
};
