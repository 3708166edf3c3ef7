// The buying tab's part of the merge activity model.
#include <algorithm>

#include "core/GameMode.h"
#include "platform/base/Log.h"
#include "platform/base/Preferences.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/mergeactivity/MergeActivityEvents.h"
#include "zelgame/mergeactivity/model/MergeActivityModel.h"
#include "zelgame/mergeactivity/model/constData/MergeActivityDefine.h"

namespace {

// Returned by the preferences when no day count is stored under the key; the dot then shows.
constexpr std::int64_t NEVER_LOOKED = -1;

// The player id is part of the key, so players on one device keep separate marks.
std::string lookedKey() {
    return MainPlayData::get().getPlayerId() + "MergeBuyingRed";
}

std::map<int, MergeBuyingItemInfo> byId(const std::vector<MergeBuyingItemInfo>& rows) {
    std::map<int, MergeBuyingItemInfo> map;
    // On a repeated id the later row wins. The map's order by id is what the displayed list builds
    // on.
    for (const auto& row : rows) map[row.id] = row;
    return map;
}

}  // namespace

void MergeActivityModel::initMergeBuyingInfo(std::int64_t endTime, const std::vector<MergeBuyingItemInfo>& personal,
                                             const std::vector<MergeBuyingItemInfo>& server) {
    // Replaces both lists whole, and must come before the events so that handlers asking the model
    // meet the new rows and end time.
    _mergeBuyingData = {.endTime = endTime, .personalInfos = byId(personal), .serverInfos = byId(server)};
    fireGlobalEvent(Event::MergeActivityTabRed{.tabId = MergeActivityDefine::MergeBuying});
    fireGlobalEvent(Event::MergeBuyingInfoInit{});
    fireGlobalEvent(Event::MergeActivityEnterRed{});
}

void MergeActivityModel::updateMergeBuyingItemInfo(const std::vector<MergeBuyingItemInfo>& changed) {
    bool hasChanged = false;
    bool isNeedRefreshAll = false;
    for (const auto& received : changed) {
        const auto row = findIn(_mergeBuyingData.serverInfos, received.id);
        // Unknown ids and unchanged counts are skipped, so a packet that brings nothing new fires
        // no event.
        if (!row || row->remind_times == received.remind_times) continue;
        row->remind_times = received.remind_times;
        hasChanged = true;
        // A row that reaches 0 moves behind those still on sale, so the order changes and one
        // row's refresh is not enough.
        isNeedRefreshAll = isNeedRefreshAll || received.remind_times == 0;
    }
    if (hasChanged) fireGlobalEvent(Event::MergeBuyingServerItemChange{isNeedRefreshAll});
}

void MergeActivityModel::afterMergeBuyingBuySuccess(int type, int id) {
    auto& rows = type == MergeActivityDefine::MergeBuyingPersonalType ? _mergeBuyingData.personalInfos
                                                                      : _mergeBuyingData.serverInfos;
    const auto row = findIn(rows, id);
    if (!row) return log_error("afterMergeBuyingBuySuccess: no the item");
    // Counted down here without waiting for an item update. If 3 were left, a later update naming
    // 2 matches and is skipped above.
    --row->remind_times;
    fireGlobalEvent(Event::MergeBuyingAfterBuySuccess{.type = type, .id = id});
}

std::vector<MergeBuyingItemInfo> MergeActivityModel::getMergeBuyingItemInfoList(int type) const {
    const auto& rows = type == MergeActivityDefine::MergeBuyingPersonalType ? _mergeBuyingData.personalInfos
                                                                            : _mergeBuyingData.serverInfos;
    std::vector<MergeBuyingItemInfo> list;
    for (const auto& [id, row] : rows) list.push_back(row);
    // Stable, so both halves keep the id order: ids 1, 2 and 3 with 0, 3 and 1 left come out as 2,
    // 3, 1.
    std::ranges::stable_partition(list, [](const MergeBuyingItemInfo& row) { return row.remind_times > 0; });
    return list;
}

Ptr<const MergeBuyingItemInfo> MergeActivityModel::findMergeBuyingItem(int type, int id) const {
    const auto& rows = type == MergeActivityDefine::MergeBuyingPersonalType ? _mergeBuyingData.personalInfos
                                                                            : _mergeBuyingData.serverInfos;
    // The result refers to the row inside the record, so don't keep it past the next
    // initMergeBuyingInfo or reset.
    return findIn(rows, id);
}

int MergeActivityModel::getMergeBuyingSelectedIndexSmart() const {
    return MergeActivityDefine::MergeBuyingPersonalType;
}

bool MergeActivityModel::isShowRedOnMergeBuying() const {
    const std::int64_t looked = game().preferences().getInt(lookedKey(), NEVER_LOOKED);
    // The stored value is the number of whole days left at the last look. Looked at with 5 days
    // left, the dot stays away while the count is 5 and returns at 4.
    return looked == NEVER_LOOKED || looked != getMergeActivityLeftDays()[0];
}

void MergeActivityModel::markMergeBuyingLooked() {
    // A second look within the same day count writes nothing and fires nothing.
    if (!isShowRedOnMergeBuying()) return;
    // Stored before the events, because whoever asks for the dot again reads this value.
    game().preferences().setInt(lookedKey(), getMergeActivityLeftDays()[0]);
    fireGlobalEvent(Event::MergeActivityTabRed{.tabId = MergeActivityDefine::MergeBuying, .isRed = false});
    fireGlobalEvent(Event::MergeActivityEnterRed{});
}
