/*
 * Keeps what the server sent about the merge rush ranks and answers the questions of the windows
 * and the red dot from it. The controller hands each packet to an update method, which stores it
 * by type and then fires an event, so listeners read data that is already new. A state packet also
 * makes the model ask, through the controller, for the panels of the started types, and those come
 * back as packets of their own. The rules that need no stored state stand apart as free functions
 * at the top.
 */
#include "zelgame/mergeRankActivity/model/MergeRankActivityModel.h"

#include <algorithm>

#include "core/managers/ConfigManager.h"
#include "schema/merge_rank_activity_cfg.h"
#include "zelgame/funcOpen/FuncOpenController.h"
#include "zelgame/funcOpen/model/constData/FuncIds.h"
#include "zelgame/global/GameData.h"
#include "zelgame/mergeRankActivity/MergeRankActivityController.h"
#include "zelgame/mergeRankActivity/MergeRankActivityEvents.h"
#include "zelgame/mergeRankActivity/model/constData/MergeRankActivityDefine.h"
#include "zelgame/mergeactivity/model/constData/MergeActivityDefine.h"

namespace MergeRankActivityRules {

using namespace MergeRankActivityDefine;

// The start belongs to the open span and the close does not. With an end of 10000 the close is
// 13600, so a type is open at 13599 and ended at 13600.
int openState(Ptr<const MergeRankStateRecord> state, std::int64_t now) {
    if (!state) return StateEnded;
    const std::int64_t close = state->end_time + OPEN_AFTER_END;
    if (state->start_time <= now && now < close) return StateOpen;
    return close <= now ? StateEnded : StateNotStarted;
}

// The state numbers can't serve as the order themselves, as claimable is 3 and claimed is 1. A
// state outside the named ones shares the place of those being decided, ahead of the claimed.
int targetOrderRank(int state) {
    switch (state) {
        case AwardClaimable: return 0;
        case AwardNotAchieved: return 1;
        case AwardClaimed: return 3;
        default: return 2;
    }
}

// `rank_up` is the smaller place number and `rank_low` the larger, both included: a row with 4 and
// 10 holds place 7.
std::int64_t placeValue(const std::vector<MergeRankAwardRecord>& placeRows, int place) {
    const auto row = std::ranges::find_if(placeRows, [place](const MergeRankAwardRecord& each) {
        return each.rank_up <= place && place <= each.rank_low;
    });
    return row == placeRows.end() ? 0 : row->target_value_min;
}

MergeRankPanelRecord panelOf(const SC_MERGE_RANK_ACTIVITY_PANEL& packet) {
    MergeRankPanelRecord panel{.self_rank = packet.self_rank,
                               .first_value = packet.first_value,
                               .second_value = packet.second_value,
                               .third_value = packet.third_value,
                               .cd = packet.cd,
                               .no1_name = packet.no1_name,
                               .no1_id = packet.no1_id,
                               .merget_count = packet.merget_count};
    // A place row needs both bounds above zero; a row with just one of them set counts as a target
    // row.
    for (const auto& row : packet.awards) {
        (row.rank_low > 0 && row.rank_up > 0 ? panel.rank_awards : panel.no_rank_awards).push_back(row);
    }
    // With sort 1 claimed, sort 2 not achieved and sort 3 claimable the keys are 3, 1 and 0, so
    // the rows stand as 3, 2, 1. A row's position therefore says nothing about its `sort`.
    std::ranges::stable_sort(panel.no_rank_awards, [](const auto& a, const auto& b) {
        const int rankA = targetOrderRank(a.state);
        const int rankB = targetOrderRank(b.state);
        return rankA != rankB ? rankA < rankB : a.sort < b.sort;
    });
    return panel;
}

}  // namespace MergeRankActivityRules

namespace {

std::int64_t rankNow() {
    return GameData::get().getServerTime();
}

}  // namespace

Ptr<const MergeRankActivityCfgRow> MergeRankActivityModel::getTypeConfig(int type) {
    return conf(table::merge_rank_activity_cfg).find(type);
}

// Fires no event, so an open window is not told. The current type goes back to the value the
// member starts with.
void MergeRankActivityModel::reset() {
    _mergeRankActivityTabList.clear();
    _mergeRankActivityStateList.clear();
    _mergeRankActivityPanelInfoList.clear();
    _mergeRankActivityRankList.clear();
    openingRankActivityType = MergeRankActivityDefine::MergeRankFetterTab;
    _mergeRankActivityOverReq.clear();
}

void MergeRankActivityModel::updateMergeRankActivityTypeList(const std::vector<int>& types) {
    _mergeRankActivityTabList = types;
    // Types 12, 3 and 8 get the keys 112, 3 and 8 and end up as 3, 8, 12.
    std::ranges::stable_sort(_mergeRankActivityTabList, {}, &MergeRankActivityDefine::MergeRankActivityTab);
    fireGlobalEvent(Event::MergeRankActivityTabTypeChange{});
}

// The last type that runs now becomes the current one; every type that has started has its panel asked for.
void MergeRankActivityModel::updateMergeRankActivityState(const std::vector<MergeRankStateRecord>& states) {
    _mergeRankActivityStateList.clear();
    // An empty list leaves the states cleared, so isMergeRankActivityOpen answers no; the current
    // type stays and no event goes out.
    if (states.empty()) return;
    // The fallback when no type runs now. If 7 has ended while 8 and 9 run, 8 replaces it and then
    // 9 replaces 8.
    openingRankActivityType = states.front().type;
    const std::int64_t now = rankNow();
    for (const auto& state : states) {
        _mergeRankActivityStateList[state.type] = state;
        // The same span as openState, with the hour after the end included; the two must change
        // together.
        if (state.start_time <= now && now < state.end_time + MergeRankActivityRules::OPEN_AFTER_END) {
            openingRankActivityType = state.type;
        }
        if (state.start_time < now) MergeRankActivityController::get().reqMergeRankActivityPanel(state.type);
    }
    fireGlobalEvent(Event::MergeRankActivityStateChange{});
}

void MergeRankActivityModel::updateMergeRankActivityPanel(const SC_MERGE_RANK_ACTIVITY_PANEL& packet) {
    // The old record is replaced whole, not merged, and this comes before the events because their
    // handlers read the panel back from here.
    _mergeRankActivityPanelInfoList[packet.type] = MergeRankActivityRules::panelOf(packet);
    fireGlobalEvent(Event::UpdateMergeRankActivityPanel{packet.type});
    fireGlobalEvent(Event::MergeRankActivityRed{packet.type});
}

void MergeRankActivityModel::updateMergeRankActivityRank(int type, const std::vector<MergeRankEntryRecord>& list) {
    _mergeRankActivityRankList[type] = list;
    fireGlobalEvent(Event::UpdateMergeRankActivityRankList{type});
}

Ptr<const MergeRankStateRecord> MergeRankActivityModel::getMergeRankActivityStateVo(int type) const {
    return findIn(_mergeRankActivityStateList, type);
}

// Without a state record the end is 0, which any comparison with the server time takes as long
// past.
std::int64_t MergeRankActivityModel::getMergeRankActivityEndTime(int type) const {
    const auto state = getMergeRankActivityStateVo(type);
    return state ? state->end_time : 0;
}

int MergeRankActivityModel::getMergeRankActivityOpenState(int type) const {
    return MergeRankActivityRules::openState(getMergeRankActivityStateVo(type), rankNow());
}

const MergeRankPanelRecord& MergeRankActivityModel::getMergeRankActivityPanelVo(int type) const {
    // One shared empty record stands in for a missing panel, so callers read zeros and empty lists
    // without a null check.
    static const MergeRankPanelRecord NONE;
    const auto panel = findIn(_mergeRankActivityPanelInfoList, type);
    return panel ? *panel : NONE;
}

Ptr<const std::vector<MergeRankEntryRecord>> MergeRankActivityModel::getMergeRankActivityRankVo(int type) const {
    return findIn(_mergeRankActivityRankList, type);
}

// Both the type list and the states must have come, so the answer is no until the server has sent
// the two packets. The day after the last merge day still counts.
bool MergeRankActivityModel::isMergeRankActivityOpen() const {
    const int day = GameData::get().getMergeDays();
    return FuncOpenController::get().isFuncOpen(FuncId::MergeRankActivity) && !_mergeRankActivityTabList.empty() &&
           !_mergeRankActivityStateList.empty() && day >= 1 && day <= MergeActivityDefine::TotalActivityDays + 1;
}

bool MergeRankActivityModel::getMergeRankAwardIsShowRed(int type) const {
    // The hour after the end still passes, so an unclaimed award keeps its dot that long. A type
    // without a panel has no rows and shows none.
    if (getMergeRankActivityOpenState(type) != MergeRankActivityDefine::StateOpen) return false;
    const auto& panel = getMergeRankActivityPanelVo(type);
    const auto isClaimable = [](const MergeRankAwardRecord& row) {
        return row.state == MergeRankActivityDefine::AwardClaimable;
    };
    return std::ranges::any_of(panel.rank_awards, isClaimable) ||
           std::ranges::any_of(panel.no_rank_awards, isClaimable);
}

bool MergeRankActivityModel::isShowMergeRankActivityRed() const {
    if (!FuncOpenController::get().isFuncOpen(FuncId::MergeRankActivity)) return false;
    // Goes by the types offered, so a claimable row of a type outside the tab list raises no dot.
    return std::ranges::any_of(_mergeRankActivityTabList,
                               [this](int type) { return getMergeRankAwardIsShowRed(type); });
}

std::int64_t MergeRankActivityModel::getCurRankNeedTargetValue(int type, int place) const {
    return MergeRankActivityRules::placeValue(getMergeRankActivityPanelVo(type).rank_awards, place);
}

int MergeRankActivityModel::getCurMergeCount() const {
    if (_mergeRankActivityPanelInfoList.empty()) return 1;
    // The map is ordered by type, so this reads the panel with the lowest type number; before the
    // first panel the count is 1.
    return _mergeRankActivityPanelInfoList.begin()->second.merget_count;
}
