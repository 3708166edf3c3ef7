// The consume rank's part of the merge activity model.
#include <algorithm>

#include "zelgame/common/WayLinks.h"
#include "zelgame/mergeactivity/MergeActivityEvents.h"
#include "zelgame/mergeactivity/model/MergeActivityModel.h"
#include "zelgame/mergeactivity/model/MergeActivityRules.h"
#include "zelgame/mergeactivity/model/constData/MergeActivityDefine.h"

// Takes over the fixed part of the tab and neither sorts nor fires an event. The targets stay in
// packet order until updateMergeConsumeInfo, which therefore has to follow for the order and the
// dots to be right.
void MergeActivityModel::updateMergeConsumeCfg(const SC_MERGE_CONSUME_DATA& packet) {
    auto& record = _mergeConsumeData;
    record.end_time = packet.end_time;
    record.pet_ids = packet.pet_ids;
    record.rank_awards = packet.rank_awards;
    record.consume_awards = packet.consume_awards;
    record.get_connect = packet.get_connect;
    record.get_image = packet.get_image;
    record.get_des = packet.get_des;
}

void MergeActivityModel::updateMergeConsumeInfo(const SC_MERGE_CONSUME_INFO& packet) {
    auto& record = _mergeConsumeData;
    record.top_name = packet.top_name;
    record.player_rank = packet.player_rank;
    record.player_consume = packet.player_consume;
    record.award_id_list = packet.award_id_list;
    // The sort key is worked out from `player_consume` and `award_id_list`, so both must be stored
    // before this. A claim or more spending can change a target's state, which is why every info
    // packet sorts again.
    std::ranges::stable_sort(record.consume_awards, {},
                             [this](const MergeConsumeAward& target) { return getConsumeAwardsSort(target); });
    fireGlobalEvent(Event::UpdateMergeConsumeInfo{});
    fireGlobalEvent(Event::MergeActivityEnterRed{});
    fireGlobalEvent(Event::MergeActivityTabRed{.tabId = MergeActivityDefine::MergeConsumeRank});
}

int MergeActivityModel::getMergeConsumeAwardState(const MergeConsumeAward& target) const {
    return MergeActivityRules::consumeTargetState(target, _mergeConsumeData.player_consume,
                                                  _mergeConsumeData.award_id_list);
}

bool MergeActivityModel::getAwardID(int id) const {
    // Searches the same list as consumeTargetState, so this is true exactly when the target's
    // state is Claimed.
    return std::ranges::find(_mergeConsumeData.award_id_list, id) != _mergeConsumeData.award_id_list.end();
}

std::int64_t MergeActivityModel::getConsumeAwardsSort(const MergeConsumeAward& target) const {
    return MergeActivityRules::consumeOrderKey(target.id, getMergeConsumeAwardState(target));
}

Ptr<const MergeConsumeAward> MergeActivityModel::getSelfConsumeAwardVo() const {
    const auto& targets = _mergeConsumeData.consume_awards;
    // Positions in `states` match those in `targets`, so the index found in one is valid in the
    // other.
    std::vector<int> states;
    for (const auto& target : targets) states.push_back(getMergeConsumeAwardState(target));
    const auto at = MergeActivityRules::currentConsumeTarget(states);
    if (!at) return nullptr;
    // Points into the stored list. The next info packet may sort another target into this place
    // and a new config replaces the list, so use it at once and ask again after an update. Null
    // means there are no targets.
    return &targets.at(*at);
}

bool MergeActivityModel::isShowMergeConsumeRed() const {
    // The state is worked out on each call, so the dot follows the last packet with no flag to
    // keep in step.
    return std::ranges::any_of(_mergeConsumeData.consume_awards, [this](const MergeConsumeAward& target) {
        return getMergeConsumeAwardState(target) == MergeActivityRules::ConsumeTargetState::Claimable;
    });
}

std::vector<std::string> MergeActivityModel::getLinkIDList() const {
    // Built from the stored text on each call, so a new config shows without further work.
    return WayLinks::pieces(_mergeConsumeData.get_connect);
}

std::vector<std::string> MergeActivityModel::getLinkIconImageList() const {
    return WayLinks::pieces(_mergeConsumeData.get_image);
}

std::vector<std::string> MergeActivityModel::getLinkNameList() const {
    return WayLinks::pieces(_mergeConsumeData.get_des);
}
