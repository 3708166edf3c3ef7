// Today's pay rebate: the banner with today's pay and the time left in the cycle, and one row an entry, whose button
// claims it or pays what is missing.
#pragma once

#include <vector>

#include "core/mvc/BaseView.h"
#include "layout/PayrewardSustained.h"
#include "zelgame/common/ServerCountdown.h"
#include "zelgame/payfeedback/model/PayFeedbackModel.h"

class AccPayFeedbackView : public View<layout::PayrewardSustained> {
public:
    using View::View;

    void active(int tab);
    void deactive() override;

private:
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void refreshPayNum();
    /// Fills the rows again while the model says they changed.
    void refreshList();
    void fillRow(const layout::PayrewardSustained::WtItem& item, const AccPayRebateListRow& row);
    void press(const AccPayRebateListRow& row);

    ServerCountdown _countdown;
};
