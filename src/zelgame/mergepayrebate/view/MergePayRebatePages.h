// The two pages of the merge pay rebate: the pay accumulated since the merge, a tab a merge day, and today's pay.
#pragma once

#include <optional>

#include "zelgame/common/PayRebatePages.h"

class MergeAccRebateView : public PayByDayPage {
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
};

class MergeDayRebateView : public TodayPayPage {
public:
    using TodayPayPage::TodayPayPage;

private:
    void addAllGlobalEventHandler() override;
    void onActivate() override;
    std::int64_t paidToday() const override;
    std::vector<AccPayRebateListRow> rows() const override;
    bool needsRebuild() const override;
    void setRebuilt() const override;
    void askRebuild() const override;
    void claim(int id) const override;
    std::optional<std::int64_t> endTime() const override;
};
