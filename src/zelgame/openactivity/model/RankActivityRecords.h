// The promotion rank activities of a server's first days as the server reports them: when each rank type runs,
// which types are listed, each type's panel of award rows and its rank list, and the type that runs now.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "platform/base/Ptr.h"
#include "protocol/OpenActivityProtocol.h"

/// A listed rank type and the day it starts on, by which the windows order the tabs.
struct RankActivityTab {
    int rankType = 0;
    int sort = 0;
};

/// The player's standing in one rank activity; the award rows by their number.
struct RankActivityPanelRecord {
    int self_rank = 0;
    std::int64_t first_value = 0;
    std::int64_t second_value = 0;
    std::int64_t third_value = 0;
    std::int64_t cd = 0;
    std::string no1_name;
    std::string no1_id;
    std::map<int, RankAwardRow> rank_awards;

    bool isEmpty() const { return rank_awards.empty(); }
};

class RankActivityRecords {
public:
    RankActivityRecords();

    /// Stores the list and takes the running type; answers the types that started before now.
    std::vector<int> initRankActivityState(const std::vector<RankActivityStateRecord>& list, std::int64_t now);
    void initRankActivityTypeList(const std::vector<int>& types);
    void initRankActivityPanelInfo(const SC_RANK_ACTIVITY_PANEL& packet);
    void initRankActivityRankList(int rankType, std::vector<RankActivityRankRow> list);

    int getNowRankActivitRankType() const { return _openingRankActivityType; }
    /// A listed type itself; fight and the new fight stand for each other; nothing otherwise.
    std::optional<int> getValidRankType(std::optional<int> rankType) const;
    const std::vector<RankActivityTab>& getRankActivityTabTypeList() const { return _rankActivityTabList; }
    Ptr<const RankActivityStateRecord> getRankActivityStateByType(int rankType) const;
    const RankActivityPanelRecord& getRankActivityPanelInfoByType(int rankType) const;
    Ptr<const std::vector<RankActivityRankRow>> getRankListByType(int rankType) const;
    /// A claimable row among the rows numbered from 1 up to the first gap.
    bool isHaveAwardCanGet(int rankType) const;
    /// Every type of the rank activity table.
    std::vector<int> allRankTypes() const;

private:
    std::map<int, RankActivityStateRecord> _rankActivityStateList;
    std::vector<RankActivityTab> _rankActivityTabList;
    std::map<int, RankActivityPanelRecord> _rankActivityPanelInfo;
    std::map<int, std::vector<RankActivityRankRow>> _rankActivityRankList;
    int _openingRankActivityType = 1;
};
