// The state of the rush ranks after a server merge: the types the server offers, when each runs, and each type's
// panel and rank list, as the server last sent them.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "core/mvc/BaseModel.h"
#include "protocol/MergeRankActivityProtocol.h"

/// A type's panel, its place rows and target rows apart.
struct MergeRankPanelRecord {
    int self_rank = 0;
    std::int64_t first_value = 0;
    std::int64_t second_value = 0;
    std::int64_t third_value = 0;
    std::int64_t cd = 0;
    std::string no1_name;
    std::string no1_id;
    int merget_count = 0;
    /// In the order they came, best places first.
    std::vector<MergeRankAwardRecord> rank_awards;
    /// Claimable first, then not achieved, then being decided, claimed last; each by `sort`.
    std::vector<MergeRankAwardRecord> no_rank_awards;
};

namespace MergeRankActivityRules {

/// A type counts as open until an hour after its end.
constexpr std::int64_t OPEN_AFTER_END = 3600;

/// 1 ended, 2 open, 3 not started; 1 without a state record.
int openState(Ptr<const MergeRankStateRecord> state, std::int64_t now);
/// The target rows' order key: claimable, not achieved, being decided, claimed.
int targetOrderRank(int state);
/// The value a place needs: that of the first place row that holds it; 0 when none does.
std::int64_t placeValue(const std::vector<MergeRankAwardRecord>& placeRows, int place);
/// Splits the rows of a panel into place rows and ordered target rows.
MergeRankPanelRecord panelOf(const SC_MERGE_RANK_ACTIVITY_PANEL& packet);

}  // namespace MergeRankActivityRules

struct MergeRankActivityCfgRow;

class MergeRankActivityModel : public BaseModel {
public:
    /// The texts and ways of a rush rank type; none for a type the table lacks.
    static Ptr<const MergeRankActivityCfgRow> getTypeConfig(int type);

    void reset();

    void updateMergeRankActivityTypeList(const std::vector<int>& types);
    void updateMergeRankActivityState(const std::vector<MergeRankStateRecord>& states);
    void updateMergeRankActivityPanel(const SC_MERGE_RANK_ACTIVITY_PANEL& packet);
    void updateMergeRankActivityRank(int type, const std::vector<MergeRankEntryRecord>& list);

    const std::vector<int>& getMergeRankActivityTabList() const { return _mergeRankActivityTabList; }
    Ptr<const MergeRankStateRecord> getMergeRankActivityStateVo(int type) const;
    std::int64_t getMergeRankActivityEndTime(int type) const;
    int getMergeRankActivityOpenState(int type) const;
    int getOpeningRankActivityType() const { return openingRankActivityType; }
    /// An empty record for a type without one.
    const MergeRankPanelRecord& getMergeRankActivityPanelVo(int type) const;
    Ptr<const std::vector<MergeRankEntryRecord>> getMergeRankActivityRankVo(int type) const;
    bool isMergeRankActivityOpen() const;
    bool getMergeRankAwardIsShowRed(int type) const;
    bool isShowMergeRankActivityRed() const;
    std::int64_t getCurRankNeedTargetValue(int type, int place) const;
    int getCurMergeCount() const;

    /// The final panel and list of an ended type are fetched once a login.
    bool isOverRequested(int type) const { return _mergeRankActivityOverReq.contains(type); }
    void setOverRequested(int type) { _mergeRankActivityOverReq[type] = true; }

private:
    std::vector<int> _mergeRankActivityTabList;
    std::map<int, MergeRankStateRecord> _mergeRankActivityStateList;
    std::map<int, MergeRankPanelRecord> _mergeRankActivityPanelInfoList;
    std::map<int, std::vector<MergeRankEntryRecord>> _mergeRankActivityRankList;
    int openingRankActivityType = 7;
    std::map<int, bool> _mergeRankActivityOverReq;
};
