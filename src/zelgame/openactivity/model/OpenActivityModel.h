// The state of the activities of a server's first days: the promotion rank activities, and the open rules of the
// pages still to come.
#pragma once

#include "core/mvc/BaseModel.h"
#include "platform/base/NotYetBuilt.h"
#include "zelgame/openactivity/model/RankActivityRecords.h"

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

    bool isOpenOnXFFB() const { return notYetBuilt(false); }
    bool isHaveAwardOnXFFBFunc() const { return notYetBuilt(false); }
    bool isHaveAwardOnOpenActivity() const { return notYetBuilt(false); }

private:
    RankActivityRecords _rankActivities;
};
