// The two rebate pages for pay that the activity cycle, the server merge and the first week show, both award-row
// pages: the pay accumulated over days, a tab a day, and today's pay, each a row a threshold with its awards and a
// button that claims them or pays what is missing. A feature's page derives from one and says where its rows, figures
// and claims come from.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "layout/PayRound.h"
#include "layout/PayrewardSustained.h"
#include "zelgame/common/AwardRowPage.h"
#include "zelgame/common/PayRebateRows.h"

class PayByDayPage : public AwardRowPage {
public:
    explicit PayByDayPage(const ViewContext& context, std::string_view layoutFile = layout::PayRound::FILENAME);

protected:
    virtual std::string bannerPicture() const = 0;
    virtual int totalDays() const = 0;
    /// The last day that can be chosen, and the one chosen at each opening.
    virtual int currentDay() const = 0;
    virtual std::int64_t totalPaid() const = 0;
    /// In their order; empty for a day without rows.
    virtual std::vector<PayDayRow> rowsOfDay(int day) const = 0;
    virtual bool hasAwardOnDay(int day) const = 0;
    virtual void claim(int id) const = 0;
    virtual std::int64_t endTime() const = 0;
    /// When the time is up; the text keeps its last value.
    virtual void onTimeUp() {}

    /// New rows: the chosen day's list, the total and the chosen day's tab; the other tabs follow at the next opening.
    void onRowsChanged();

private:
    static AwardRowPageRules rulesOf(PayByDayPage& page);
    void onActivate() override;
    std::vector<AwardRowLook> looks() const;
    void buildTabs();
    void markTab(int day) const;
    void chooseDay(int day);
    void press(const PayDayRow& row) const;

    const layout::PayRound _ui{getRootWidget()};
    int _chosenDay = 1;
};

class TodayPayPage : public AwardRowPage {
public:
    explicit TodayPayPage(const ViewContext& context,
                          std::string_view layoutFile = layout::PayrewardSustained::FILENAME);

protected:
    virtual std::int64_t paidToday() const = 0;
    /// In their order.
    virtual std::vector<AccPayRebateListRow> rows() const = 0;
    virtual bool needsRebuild() const = 0;
    virtual void setRebuilt() const = 0;
    virtual void askRebuild() const = 0;
    virtual void claim(int id) const = 0;
    /// None once the page's activities are over: the time left is then blank.
    virtual std::optional<std::int64_t> endTime() const = 0;

    void refreshPayNum();
    /// Fills the rows again while the model says they changed; rows are reused by place, surplus ones go.
    void refreshList();
    /// The reset note, today's pay and rows drawn from the start.
    void onActivate() override;

private:
    static AwardRowPageRules rulesOf(TodayPayPage& page);
    std::vector<AwardRowLook> looks() const;
    void press(const AccPayRebateListRow& row) const;
};
