// The state of the activities of a server's first seven days: one record a page, the promotion rank activities, and
// the open rules with the timer that closes the pages after the seventh day.
#pragma once

#include <utility>

#include "core/Timer.h"
#include "core/mvc/BaseModel.h"
#include "platform/base/Owner.h"
#include "zelgame/openactivity/model/PayPageRecords.h"
#include "zelgame/openactivity/model/RankActivityRecords.h"
#include "zelgame/openactivity/model/TargetPageRecords.h"

class OpenActivityModel : public BaseModel {
public:
    /// While the function is open, through the eighth open day.
    bool isOpenActivityPromtRankOpen() const;
    /// The open-day count within 1 to 8.
    int getCelebrateOpenDay() const;
    RankActivityRecords& rankActivities() { return _rankActivities; }
    const RankActivityRecords& rankActivities() const { return _rankActivities; }
    bool isHaveAwardCanGet(int rankType) const { return _rankActivities.isHaveAwardCanGet(rankType); }
    int getNowRankActivitRankType() const { return _rankActivities.getNowRankActivitRankType(); }
    /// What the last account left.
    void clearRankActivities() { _rankActivities = RankActivityRecords{}; }

    FirstPayGroupRecord& firstPayGroup() { return _firstPayGroupData; }
    AccPayRebateRecord& accPayRebate() { return _accPayRebateData; }
    LevyInMessRecord& levyInMess() { return _levyInMessData; }
    SevenDaysTargetRecord& sevenDayTarget() { return _sevenDayTargetData; }
    XFFeedbackRecord& xfFeedback() { return _xfFeedbackData; }
    SevenDaysPayRecord& sevenDaysPay() { return _sevenDaysPayData; }
    const FirstPayGroupRecord& firstPayGroup() const { return _firstPayGroupData; }
    const AccPayRebateRecord& accPayRebate() const { return _accPayRebateData; }
    const LevyInMessRecord& levyInMess() const { return _levyInMessData; }
    const SevenDaysTargetRecord& sevenDayTarget() const { return _sevenDayTargetData; }
    const XFFeedbackRecord& xfFeedback() const { return _xfFeedbackData; }
    const SevenDaysPayRecord& sevenDaysPay() const { return _sevenDaysPayData; }

    /// The frame's red dot and whether the activities are open.
    std::pair<bool, bool> isHaveAwardOnOpenActivity() const;
    bool isOpenOnXFFB() const;
    bool isHaveAwardOnXFFBFunc() const { return _xfFeedbackData.isHaveAwardOnXFFBFunc(); }

    /// Watches every second for the end of the seventh day; a second call does nothing.
    void startTimer();
    void onSecond();
    /// Back to the empty start, the timer stopped.
    void reset();

private:
    void dtor();

    RankActivityRecords _rankActivities;
    FirstPayGroupRecord _firstPayGroupData;
    AccPayRebateRecord _accPayRebateData;
    LevyInMessRecord _levyInMessData;
    SevenDaysTargetRecord _sevenDayTargetData;
    XFFeedbackRecord _xfFeedbackData;
    SevenDaysPayRecord _sevenDaysPayData;
    TimerId _timer = 0;
    /// Its ticks end with the model.
    Owner _timerOwner;
};
