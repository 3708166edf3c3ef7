// Today's pay rebate: the banner with today's pay and the time left in the cycle, and one row an entry, whose button
// claims it or pays what is missing.
#pragma once

#include <cstdint>
#include <optional>

#include "zelgame/common/PayRebatePages.h"

class AccPayFeedbackView : public TodayPayPage {
public:
    using TodayPayPage::TodayPayPage;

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
