/*
 * Stores what the older auto-fight protocol reports and sums up its stage records for the run
 * summary. The setters written out here for the panel's values fire an event each, while the
 * records and the fight result are stored silently. The two merge methods work on the records anew
 * at each call and leave them unchanged.
 */
#include "zelgame/petDungeon/model/PetDungeonOlderForm.h"

#include <algorithm>

#include "core/base/EventBus.h"
#include "zelgame/petDungeon/PetDungeonEvents.h"

void PetDungeonOlderForm::setPassCur(int stage) {
    _passCur = stage;
    fireGlobalEvent(Event::UpdatePetDungeonPass{});
}

void PetDungeonOlderForm::setResetRemain(int remain) {
    _resetRemain = remain;
    fireGlobalEvent(Event::UpdatePetDungeonResetRemain{});
}

void PetDungeonOlderForm::setStatus(int status) {
    _status = status;
    fireGlobalEvent(Event::UpdatePetDungeonStatus{});
}

void PetDungeonOlderForm::setFormationEnemy(std::vector<DupPetEnemyEntry> enemy) {
    _formationEnemy = std::move(enemy);
    fireGlobalEvent(Event::UpdateFormationEnemy{});
}

void PetDungeonOlderForm::insertRewardAutoPass(const std::vector<DupPetStageRecord>& records) {
    // No list yet differs from an empty one: the first batch is stored in the order given. After
    // 1, 2 a second batch 3, 4 gives 4, 3, 1, 2.
    if (!_rewardAutoPass) {
        _rewardAutoPass = records;
        return;
    }
    for (const DupPetStageRecord& record : records) _rewardAutoPass->insert(_rewardAutoPass->begin(), record);
}

void PetDungeonOlderForm::setFightResult(std::vector<RewardRecord> rewards, int stage, std::int64_t reportId) {
    _rewardList = std::move(rewards);
    _fightPass = stage;
    _reportId = reportId;
}

// Gives 0 while no records have been stored.
std::int64_t PetDungeonOlderForm::getRewardExpMerge() const {
    std::int64_t sum = 0;
    if (_rewardAutoPass) {
        for (const DupPetStageRecord& record : *_rewardAutoPass) sum += record.exp;
    }
    return sum;
}

std::vector<RewardRecord> PetDungeonOlderForm::getRewardMerge() const {
    std::vector<RewardRecord> merged;
    if (!_rewardAutoPass) return merged;
    for (const DupPetStageRecord& record : *_rewardAutoPass) {
        for (const RewardRecord& award : record.awards) {
            // Only the template is compared, unlike in PetDungeonAwards, so bound and unbound
            // copies fall together under the first one's other fields.
            const auto same = std::ranges::find(merged, award.tid, &RewardRecord::tid);
            if (same != merged.end()) {
                same->num += award.num;
            } else {
                merged.push_back(award);
            }
        }
    }
    return merged;
}
