// The festival revelry's record: achievements by day, each a target on one kind of progress, and the accumulated
// value with its bar of awards. States move only forward between two configurations.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "protocol/NewYearActivityProtocol.h"
#include "zelgame/newYearActivity/model/FestivalShowcase.h"

/// An achievement row as a day's list shows it.
struct RevelryShownRow {
    RevelryAchieveRow row;
    std::string desc;
    int state = 0;
    std::string noStr;
};

struct RevelryItemInfo {
    int type = 0;
    std::int64_t totalVal = 0;
    std::int64_t curVal = 0;
    int state = 0;
};

/// An accumulated-value award on the bar.
struct RevelryBarAward {
    RevelryAccAward award;
    std::int64_t needVal = 0;
    int state = 0;
};

struct RevelryBar {
    std::int64_t curVal = 0;
    /// The last award's need; 0 without awards.
    std::int64_t totalVal = 0;
    std::vector<RevelryBarAward> awards;
};

class FestivalRevelryRecord {
public:
    /// Rebuilds the infos and award states; the accumulated value and the showcase stay.
    void initConfig(const std::vector<RevelryAchieveRow>& rows, const std::vector<RevelryAccAward>& awards);
    struct Raised {
        bool items = false;
        bool accAwards = false;
    };
    Raised update(const std::vector<RevelryProgress>& progress, std::int64_t value, const std::vector<int>& claimed);
    /// A granted claim; the row's awards, or empty for an unknown index or another result.
    std::optional<std::vector<RewardRecord>> afterGetAward(int index, int result);
    std::optional<RewardRecord> afterGetAccAward(int index, int result);

    /// `today` is the activity's day now, `days` how many it has.
    bool isHaveAwardByDay(int day, int today) const;
    bool isHaveAward(int today) const;
    int nextSelectedDay(int start, int days, int today) const;
    std::vector<RevelryShownRow> rowsOfDay(int day) const;
    const std::vector<FestivalShowcaseItem>& showDatas();
    RevelryBar bar() const;
    int accAwardState(int index) const;
    int accAwardCount() const { return static_cast<int>(_accAwardCfgs.size()); }
    std::int64_t curVal() const { return _curVal; }

    void reset() { *this = {}; }

private:
    std::int64_t _curVal = 0;
    std::vector<RevelryAchieveRow> _itemCfgs;
    std::vector<RevelryAccAward> _accAwardCfgs;
    std::map<int, RevelryItemInfo> _itemInfos;
    std::map<int, int> _accAwardStates;
    std::vector<FestivalShowcaseItem> _showDatas;
};
