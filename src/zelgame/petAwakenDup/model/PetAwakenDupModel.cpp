/*
 * Holds the dungeon's counters, passes and last result, and tells listeners through global events
 * when they change. The elite rows and the count of normal stages are worked out once from the
 * config table; the rest comes from server packets. The single counters fire their event only on a
 * real change, while the bulk updates fire every time.
 */
#include "zelgame/petAwakenDup/model/PetAwakenDupModel.h"

#include <algorithm>

#include "core/managers/ConfigManager.h"
#include "zelgame/common/frames/FrameEvents.h"
#include "zelgame/petAwakenDup/PetAwakenDupEvents.h"
#include "zelgame/petAwakenDup/model/PetAwakenDupConst.h"

namespace {

template <class Event>
void setAndTell(int& field, int value) {
    // An equal value fires nothing; otherwise the field is written before the event, so a listener
    // that reads the model sees the new value.
    if (field == value) return;
    field = value;
    fireGlobalEvent(Event{});
}

}  // namespace

PetAwakenDupModel::PetAwakenDupModel() {
    const auto& stages = conf(table::pet_awake_normal_config);
    for (const PetAwakeNormalRow& row : stages) {
        if (row.type == PetAwakenDupConst::StageType::Elite) _EliteConfig.emplace_back(&row);
    }
    // Positions in this list serve as card numbers and as the result of getMinEliteLevel, so the
    // order must be fixed.
    std::ranges::sort(_EliteConfig, {}, [](const auto& row) { return row->id; });
    // Counts ids upwards from 1 and stops at the first gap or non-normal row. With normal rows 1,
    // 2, 3 and 5 the count is 3.
    while (const auto row = stages.find(_normalStages + 1)) {
        if (row->type != PetAwakenDupConst::StageType::Normal) break;
        ++_normalStages;
    }
}

void PetAwakenDupModel::updateDupInfo(int remain, int topStage, const std::vector<int>& elitePassed, int bought,
                                      int buyable) {
    // Each setter may fire its own event while later fields still hold old values; the general
    // update comes last, when all of them are in place.
    setTopState(topStage);
    setRemainChallengeTimes(remain);
    updateElitePassDups(elitePassed);
    setBuyTimes(bought);
    setCanToBuyTimes(buyable);
    fireGlobalEvent(Event::PetAwakenDupUpdate{});
}

void PetAwakenDupModel::setDupInfos(const std::vector<AwakenPassCount>& counts) {
    // An empty list wipes the counts, while a filled one is merged, so stages it doesn't name keep
    // theirs.
    if (!_dupInfoList || counts.empty()) _dupInfoList.emplace();
    for (const AwakenPassCount& count : counts) (*_dupInfoList)[count.dup_id] = count.pass_times;
    fireGlobalEvent(Event::PetAwakenDupPassTimesUpdate{});
}

void PetAwakenDupModel::setTopState(int stage) {
    setAndTell<Event::PetAwakenDupUpdateTopState>(_topStage, stage);
}

void PetAwakenDupModel::setRemainChallengeTimes(int count) {
    setAndTell<Event::PetAwakenDupUpdateChallengeTimes>(_remainChallengeTimes, count);
}

void PetAwakenDupModel::setBuyTimes(int count) {
    setAndTell<Event::PetAwakenDupUpdateBuyTimes>(_buyTims, count);
}

void PetAwakenDupModel::setCanToBuyTimes(int count) {
    setAndTell<Event::PetAwakenDupUpdateCanBuyTimes>(_canTotolBuyTimes, count);
}

void PetAwakenDupModel::updateElitePassDups(const std::vector<int>& stageIds) {
    // Places start at 1 and follow the order of the list; an id already known gets its new place.
    for (int place = 1; const int id : stageIds) _elitePassDups[id] = place++;
}

void PetAwakenDupModel::setForceHideEliteRedDot(bool hidden) {
    _forceHideEliteRedDot = hidden;
    fireGlobalEvent(Event::PetAwakenDupForceHideEliteRedDot{});
    fireGlobalEvent(Event::UpdateFrameSmallRedDot{});
}

void PetAwakenDupModel::reset() {
    clearData();
    _remainChallengeTimes = 0;
    _topStage = 0;
    _buyTims = 0;
    _canTotolBuyTimes = 0;
    _fight = {.dup_id = 1};
    fireGlobalEvent(Event::PetAwakenDupUpdate{});
}

void PetAwakenDupModel::clearData() {
    _dupInfoList.reset();
    _elitePassDups.clear();
}

int PetAwakenDupModel::getNextStage() const {
    // Without a row for the following id the top stage itself is returned, so the result doesn't
    // run past the table.
    return conf(table::pet_awake_normal_config).find(_topStage + 1) ? _topStage + 1 : _topStage;
}

AwakenStageTimes PetAwakenDupModel::getLvTimes(int stage) const {
    // A stage without a recorded pass or a config row keeps the zero defaults.
    AwakenStageTimes times;
    if (_dupInfoList) {
        const auto found = _dupInfoList->find(stage);
        if (found != _dupInfoList->end()) times.passedToday = found->second;
    }
    if (const auto row = conf(table::pet_awake_normal_config).find(stage)) times.dailyLimit = row->day_time;
    return times;
}

std::optional<int> PetAwakenDupModel::getElitePassDup(int stageId) const {
    const auto found = _elitePassDups.find(stageId);
    return found != _elitePassDups.end() ? std::optional(found->second) : std::nullopt;
}

std::optional<int> PetAwakenDupModel::getMinEliteLevel() const {
    for (int position = 1; const auto& row : _EliteConfig) {
        // A locked or passed stage is skipped and the search goes on. With the first two passed
        // and the third open the answer is 3, a position in the sorted list and not a stage id.
        if (!getElitePassDup(row->id) && row->open_stage <= _topStage) return position;
        ++position;
    }
    return std::nullopt;
}
