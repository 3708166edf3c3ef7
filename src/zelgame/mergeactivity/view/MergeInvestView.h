// The merge invest page: the offer with its time left while the plan is not bought, else the plan, a page for each
// merge day with its normal and VIP award.
#pragma once

#include <optional>

#include "core/mvc/BaseView.h"
#include "layout/ServerInvestPlan.h"
#include "zelgame/common/ServerCountdown.h"

namespace Event {
struct MergeInvestAfterGotAward;
struct MergeInvestEnterSecondDay;
}  // namespace Event

class MergeInvestView : public View<layout::ServerInvestPlan> {
public:
    using View::View;

    /// `day` is the merge day whose page shows first; without one the first day with an award to claim.
    void active(int tab = 0, std::optional<int> day = {});
    void deactive() override { _offerTime.stop(); }

private:
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void showOffer();
    void showPlan(std::optional<int> day);
    void fillOfferRows();
    void onDayPageAdd(const zel::ItemEvent& event);
    void fillDayPage(const layout::ServerInvestPlan::WtPlan::WtDayPage& page, int day);
    void refreshDayBar();
    void refreshDayPage(int day);
    void refreshTurners();
    void selectDay(int day);
    void onPageSettled();
    void invest();
    void onGotAward(const Event::MergeInvestAfterGotAward& event);
    void onEnterSecondDay(const Event::MergeInvestEnterSecondDay& event);
    void onRefreshStates();

    int _selectedDay = 0;
    ServerCountdown _offerTime{*this};
};
