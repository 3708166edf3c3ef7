// The two rebate pages that the activity cycle and the server merge both show: the pay accumulated over days, a tab a
// day, and today's pay, each a row a threshold with its awards and a button that claims them or pays what is missing.
// A feature's page derives from one and says where its rows, figures and claims come from.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/mvc/BaseView.h"
#include "layout/PayRound.h"
#include "layout/PayrewardSustained.h"
#include "zelgame/common/PayRebateRows.h"
#include "zelgame/common/ServerCountdown.h"

class PayByDayPage : public View<layout::PayRound> {
public:
    using View::View;

    void active(int tab);
    void deactive() override;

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
    void bindAllEvents() override;
    void buildTabs();
    void markTab(int day) const;
    void chooseDay(int day);
    void refreshRows();
    void fillRow(const layout::PayRound::WtItem& item, const PayDayRow& row);
    void press(const PayDayRow& row) const;
    void onTimeLeft(std::int64_t seconds);

    int _chosenDay = 1;
    ServerCountdown _countdown;
};

class TodayPayPage : public View<layout::PayrewardSustained> {
public:
    using View::View;

    void active(int tab);
    void deactive() override;

protected:
    virtual std::int64_t paidToday() const = 0;
    /// In their order.
    virtual std::vector<AccPayRebateListRow> rows() const = 0;
    virtual bool needsRebuild() const = 0;
    virtual void setRebuilt() const = 0;
    virtual void askRebuild() const = 0;
    virtual void claim(int id) const = 0;
    virtual std::int64_t endTime() const = 0;

    void refreshPayNum();
    /// Fills the rows again while the model says they changed; rows are reused by place, surplus ones go.
    void refreshList();

private:
    void bindAllEvents() override;
    void fillRow(const layout::PayrewardSustained::WtItem& item, const AccPayRebateListRow& row);
    void press(const AccPayRebateListRow& row) const;

    ServerCountdown _countdown;
};
