// The pay pages of the first seven days: the pay rebate, the first-pay group buy with its people-count tabs, and the
// seven-day pay sign-in with the outfit among its awards.
#pragma once

#include <vector>

#include "core/ui/WidgetFigure.h"
#include "layout/PaySignIn.h"
#include "layout/Paygroup.h"
#include "layout/Payreward.h"
#include "zelgame/common/AwardRowPage.h"
#include "zelgame/common/PayRebatePages.h"
#include "zelgame/common/ServerCountdown.h"

/// Today's pay rebate, the rows of the open day's table row.
class OpenActivityAccPayRebateView : public TodayPayPage {
public:
    explicit OpenActivityAccPayRebateView(const ViewContext& context)
        : TodayPayPage(context, layout::Payreward::FILENAME) {}

private:
    void addAllGlobalEventHandler() override;
    std::int64_t paidToday() const override;
    std::vector<AccPayRebateListRow> rows() const override;
    bool needsRebuild() const override;
    void setRebuilt() const override;
    void askRebuild() const override;
    void claim(int id) const override;
    std::optional<std::int64_t> endTime() const override;
};

class OpenActivityFirstPayGroupView : public AwardRowPage {
public:
    explicit OpenActivityFirstPayGroupView(const ViewContext& context);

    int selectedTab() const { return _selectedTab; }

private:
    void addAllGlobalEventHandler() override;
    void onActivate() override;
    void drawTabs();
    void onTabClicked(int tab);
    void afterClaim();
    void refreshAll();

    const layout::Paygroup _ui{getRootWidget()};
    std::vector<Weak<zel::Widget>> _tabs;
    int _selectedTab = 1;
};

class OpenActivitySevenDaysPayView : public View<layout::PaySignIn> {
public:
    using View::View;

    void active(int tab = 0);
    void deactive() override;

private:
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void onCreate() override;
    void build();
    void drawRow(const layout::PaySignIn::Wt3::WtItem& item, int day, int state);
    void showOutfit(int itemTid);

    ServerCountdown _countdown{*this};
    WidgetFigure _figure;
    /// The outfit that the figure wears, whose tip a tap on it shows; 0 for none.
    int _outfitTid = 0;
};
