// The state of the celebration after a server merge: the celebration rules over the merge tables of the server's
// merge count, its days counted back from its end.
#pragma once

#include <cstdint>
#include <string>

#include "core/mvc/BaseModel.h"
#include "core/utils/Time.h"
#include "zelgame/sevenDaysCelebrate/model/CelebrationRules.h"

class CombSerCelebrateModel : public BaseModel, public CelebrationRules {
public:
    static constexpr int FIRST_MERGE = 1;

    /// Stores the merge count and takes the rows and boxes of that merge.
    void setMergeCount(int count);
    int getMergeCount() const { return _mergeCount; }

    int getActiviDay() const { return getDayCount(); }
    /// The midnight that begins the merge day, six days on.
    std::int64_t getEndTime() const;
    /// Whole days, hours, minutes and seconds until the end, rounded down: negative after it.
    Time::Duration getCeleLeftDay() const;
    int getCelebrateOpenDay() const override;
    /// After a merge while the end lies ahead.
    bool isCombSerCelOpen() const;

    /// The day's award as words.
    std::string getAwardNameUrl(int day) const;
    int getShowDayItemId(int day) const;

    void clearData();

protected:
    const RowsByDay& rows() const override;
    const std::vector<CelebrationBox>& boxes() const override;

private:
    void initCfg() const;

    int _mergeCount = FIRST_MERGE;
    mutable bool _loaded = false;
    mutable RowsByDay _rows;
    mutable std::vector<CelebrationBox> _boxes;
};
