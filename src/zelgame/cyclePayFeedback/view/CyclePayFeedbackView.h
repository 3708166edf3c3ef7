// The cycle's pay by day: a tab for each day of the activity cycle up to today, the chosen day's rows with their claim
// or pay buttons, the total paid and the time left, after which the whole recharge feedback frame closes.
#pragma once

#include "zelgame/common/PayRebatePages.h"

class CyclePayFeedbackView : public PayByDayPage {
public:
    using PayByDayPage::PayByDayPage;

private:
    void addAllGlobalEventHandler() override;
    std::string bannerPicture() const override;
    int totalDays() const override;
    int currentDay() const override;
    std::int64_t totalPaid() const override;
    std::vector<PayDayRow> rowsOfDay(int day) const override;
    bool hasAwardOnDay(int day) const override;
    void claim(int id) const override;
    std::int64_t endTime() const override;
    void onTimeUp() override;
};
