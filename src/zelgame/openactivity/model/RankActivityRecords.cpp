/*
 * Keeps the server's reports on the rank activities in maps keyed by rank type, and answers the
 * windows' questions from them. The state list decides which type runs now, the type list gives
 * the tabs, and panels and rank lists are stored one type at a time. Lookups of a state or rank
 * list give null when there is none, while a panel lookup falls back to a shared empty panel.
 */
#include "zelgame/openactivity/model/RankActivityRecords.h"

#include <algorithm>

#include "core/managers/ConfigManager.h"
#include "schema/rank_activity_cfg.h"
#include "zelgame/openactivity/model/constData/OpenActivityDefine.h"

namespace {

// Static, because the lookup returns a reference that must outlive the call.
const RankActivityPanelRecord& emptyPanel() {
    static const RankActivityPanelRecord none;
    return none;
}

}  // namespace

RankActivityRecords::RankActivityRecords() {
    for (const int type : allRankTypes()) _rankActivityPanelInfo[type] = {};
}

std::vector<int> RankActivityRecords::allRankTypes() const {
    std::vector<int> types;
    const auto& table = ConfigManager::getConfig<RankActivityCfgRow>(table::rank_activity_cfg);
    // A type is the row's position as the table gives it, not a field of the row.
    for (const RankActivityCfgRow& row : table) types.push_back(table.positionOf(row));
    return types;
}

std::vector<int> RankActivityRecords::initRankActivityState(const std::vector<RankActivityStateRecord>& list,
                                                            std::int64_t now) {
    _rankActivityStateList.clear();
    std::vector<int> started;
    for (const auto& record : list) {
        _rankActivityStateList[record.type] = record;
        // The start counts and the end does not: from 100 to 200, a type runs at 100 and 199 but
        // not at 200. If several run at once, the last in the list is taken; if none does, the
        // earlier choice stands, which is 1 at first.
        if (record.start_time <= now && now < record.end_time) _openingRankActivityType = record.type;
    }
    // Walking the map gives the types in ascending order, each once. Activities that have already
    // ended are included, as the end time is not looked at.
    for (const auto& [type, record] : _rankActivityStateList) {
        if (record.start_time < now) started.push_back(type);
    }
    return started;
}

void RankActivityRecords::initRankActivityTypeList(const std::vector<int>& types) {
    _rankActivityTabList.clear();
    const auto& table = ConfigManager::getConfig<RankActivityCfgRow>(table::rank_activity_cfg);
    for (const int type : types) {
        const auto row = table.find(type);
        // A type without a table row is still listed, with 0 as its start day.
        _rankActivityTabList.push_back({.rankType = type, .sort = row ? row->start_day : 0});
    }
}

void RankActivityRecords::initRankActivityPanelInfo(const SC_RANK_ACTIVITY_PANEL& packet) {
    RankActivityPanelRecord& panel = _rankActivityPanelInfo[packet.type];
    // Assigning a whole new record also empties rank_awards, so rows of an earlier packet do not
    // linger among the new ones.
    panel = {.self_rank = packet.self_rank,
             .first_value = packet.first_value,
             .second_value = packet.second_value,
             .third_value = packet.third_value,
             .cd = packet.cd,
             .no1_name = packet.no1_name,
             .no1_id = packet.no1_id};
    for (const auto& row : packet.rank_awards) panel.rank_awards[row.sort] = row;
}

void RankActivityRecords::initRankActivityRankList(int rankType, std::vector<RankActivityRankRow> list) {
    _rankActivityRankList[rankType] = std::move(list);
}

std::optional<int> RankActivityRecords::getValidRankType(std::optional<int> rankType) const {
    namespace RankType = OpenActivityDefine::RankType;
    if (!rankType) return std::nullopt;
    // The list is checked first, so a listed fight or newFight stays itself and only an unlisted
    // one is swapped for the other.
    if (std::ranges::find(_rankActivityTabList, *rankType, &RankActivityTab::rankType) != _rankActivityTabList.end()) {
        return rankType;
    }
    if (*rankType == RankType::fight) return RankType::newFight;
    if (*rankType == RankType::newFight) return RankType::fight;
    return std::nullopt;
}

// Points into the stored map, so the result must not be kept past the next initRankActivityState,
// which clears it.
Ptr<const RankActivityStateRecord> RankActivityRecords::getRankActivityStateByType(int rankType) const {
    const auto found = _rankActivityStateList.find(rankType);
    return found == _rankActivityStateList.end() ? nullptr : &found->second;
}

const RankActivityPanelRecord& RankActivityRecords::getRankActivityPanelInfoByType(int rankType) const {
    const auto found = _rankActivityPanelInfo.find(rankType);
    return found == _rankActivityPanelInfo.end() ? emptyPanel() : found->second;
}

// Null means no list was stored for this type, which differs from a stored list with no rows.
Ptr<const std::vector<RankActivityRankRow>> RankActivityRecords::getRankListByType(int rankType) const {
    const auto found = _rankActivityRankList.find(rankType);
    return found == _rankActivityRankList.end() ? nullptr : &found->second;
}

bool RankActivityRecords::isHaveAwardCanGet(int rankType) const {
    const auto& panel = getRankActivityPanelInfoByType(rankType);
    // Ends at the first missing number: with rows 1, 2 and 4 and only row 4 claimable, the answer
    // is false.
    for (int sort = 1;; ++sort) {
        const auto row = panel.rank_awards.find(sort);
        if (row == panel.rank_awards.end()) return false;
        if (row->second.state == OpenActivityDefine::RankActivityRankAwardState::CanGet) return true;
    }
}
