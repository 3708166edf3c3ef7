// The cycle's pay by day: a tab for each day of the activity cycle up to today, the chosen day's rows with their claim
// or pay buttons, the total paid and the time left, after which the whole recharge feedback frame closes.
#pragma once

#include <cstdint>

#include "core/mvc/BaseView.h"
#include "layout/PayRound.h"
#include "protocol/CyclePayFeedbackProtocol.h"
#include "zelgame/common/ServerCountdown.h"

class CyclePayFeedbackView : public View<layout::PayRound> {
public:
    using View::View;

    void active(int tab);
    void deactive() override;

private:
    void addAllGlobalEventHandler() override;
    void bindAllEvents() override;
    void build();
    void buildTabs();
    void markTab(int day) const;
    void chooseDay(int day);
    void refreshRows();
    void fillRow(const layout::PayRound::WtItem& item, const CyclePayDayRow& row);
    void press(const CyclePayDayRow& row);
    void onInfoUpdate();
    void onTimeLeft(std::int64_t seconds);

    int _totalDays = 0;
    int _chosenDay = 1;
    ServerCountdown _countdown;
};
