/*
 * Answers what a celebration day holds, what can be claimed and where red dots belong, by
 * combining config rows from the subclass with the server's records and the bag's contents. An
 * achievement's state comes from the record of its type, and sorting and the day dots build on
 * that state. Boxes follow a separate path: the claimed list, then the fragment count. Nothing
 * derived is cached, so each answer reflects the latest stored packet.
 */
#include "zelgame/sevenDaysCelebrate/model/CelebrationRules.h"

#include <algorithm>
#include <functional>

#include "core/managers/ConfigManager.h"
#include "schema/item_data.h"
#include "schema/pet_cfg.h"
#include "zelgame/bag/BagController.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/common/AwardClaim.h"

namespace {

/// Claimable rows lead, highest id first; rows not reached follow, lowest id first; claimed rows close the list.
constexpr std::int64_t CLAIMABLE_LIFT = 10000;
// Unreached rows weigh minus their id, so they stay ahead of claimed rows while their ids are
// below 1000.
constexpr std::int64_t CLAIMED_WEIGHT = 1000;

template <class List, class Value, class Projection = std::identity>
bool holds(const List& list, const Value& value, Projection projection = {}) {
    return std::ranges::find(list, value, projection) != std::ranges::end(list);
}

// Gives a reference that outlives the call, so getters that return by reference can answer for a
// day without rows.
const std::vector<CelebrationRow>& noRows() {
    static const std::vector<CelebrationRow> none;
    return none;
}

}  // namespace

void CelebrationRules::setAchieveList(const std::vector<AchievementRecord>& list) {
    _records.clear();
    updateAchieveList(list);
}

void CelebrationRules::updateAchieveList(const std::vector<AchievementRecord>& list) {
    // Records are keyed by type: a newer one replaces the whole old one, and of two with the same
    // type in one list the later wins.
    for (const auto& record : list) _records[record.type] = record;
}

// The claim latch is not touched here.
void CelebrationRules::clearProgress() {
    _records.clear();
    _claimedBoxes.clear();
    _systemReset = false;
    _pending = {};
}

const std::vector<CelebrationRow>& CelebrationRules::getConfigAwardAchieveListByDay(int day) const {
    const auto found = rows().find(day);
    return found == rows().end() ? noRows() : found->second;
}

std::vector<CelebrationRow> CelebrationRules::getSortConfigAchieveListByDay(int day) const {
    // Sorts a copy, because getDayHeadRow relies on the table order of the original.
    std::vector<CelebrationRow> list = getConfigAwardAchieveListByDay(day);
    // Claimable ids 3 and 5 weigh 10003 and 10005, unreached 4 and 6 weigh -4 and -6, claimed 1
    // and 2 weigh -1000 and -2000. Sorted from the greatest, that gives 5, 3, 4, 6, 1, 2.
    const auto sortIndex = [this](const CelebrationRow& row) -> std::int64_t {
        switch (getAchievementState(row)) {
            case AwardClaimState::AlreadyGot: return -CLAIMED_WEIGHT * row.id;
            case AwardClaimState::CanGet: return row.id + CLAIMABLE_LIFT;
            default: return -std::int64_t{row.id};
        }
    };
    std::ranges::stable_sort(list, std::ranges::greater{}, sortIndex);
    return list;
}

Ptr<const CelebrationRow> CelebrationRules::getAchieveItemDataByTypeId(int id) const {
    // Searches all days and takes the first match, so an id has to be unique across days. The
    // pointer refers into the subclass's table.
    for (const auto& [day, list] : rows()) {
        const auto found = std::ranges::find(list, id, &CelebrationRow::id);
        if (found != list.end()) return &*found;
    }
    return nullptr;
}

std::vector<RewardRecord> CelebrationRules::getAchieveListAwardData(int id) const {
    const auto row = getAchieveItemDataByTypeId(id);
    return row ? row->award : std::vector<RewardRecord>{};
}

Ptr<const CelebrationRow> CelebrationRules::getDayHeadRow(int day) const {
    const auto& list = getConfigAwardAchieveListByDay(day);
    return list.empty() ? nullptr : &list.front();
}

// The pointer refers into the stored records, so it must not be kept across setAchieveList or
// clearProgress, which empty them.
Ptr<const AchievementRecord> CelebrationRules::getAchievelDataByType(int type) const {
    const auto found = _records.find(type);
    return found == _records.end() ? nullptr : &found->second;
}

std::int64_t CelebrationRules::getAchievementProgress(int type) const {
    const auto record = getAchievelDataByType(type);
    return record ? record->cur_process : 0;
}

bool CelebrationRules::isAchievementFinish(int type, int id) const {
    const auto record = getAchievelDataByType(type);
    return record && holds(record->finish_index, id);
}

int CelebrationRules::getAchievementState(int id) const {
    const auto row = getAchieveItemDataByTypeId(id);
    return row ? getAchievementState(*row) : AwardClaimState::CanNotGet;
}

// A type the server has not reported counts as not reached. The finished list is tested before the
// progress, since a claimed row usually still meets its need and would otherwise look claimable
// again. With a need of 10, progress 9 is not reached and 10 is claimable.
int CelebrationRules::getAchievementState(const CelebrationRow& row) const {
    const auto record = getAchievelDataByType(row.type);
    if (!record) return AwardClaimState::CanNotGet;
    if (holds(record->finish_index, row.id)) return AwardClaimState::AlreadyGot;
    return record->cur_process >= row.needValue ? AwardClaimState::CanGet : AwardClaimState::CanNotGet;
}

Ptr<const CelebrationBox> CelebrationRules::getAwardDataByDay(int day) const {
    // Takes the first box of the day, so the rules work with one box per day.
    const auto found = std::ranges::find(boxes(), day, &CelebrationBox::openDays);
    return found == boxes().end() ? nullptr : &*found;
}

int CelebrationRules::getAwardDataIdByDay(int day) const {
    const auto box = getAwardDataByDay(day);
    return box ? box->id : 0;
}

std::vector<RewardRecord> CelebrationRules::getAwardDataById(int boxId) const {
    const auto found = std::ranges::find(boxes(), boxId, &CelebrationBox::id);
    return found == boxes().end() ? std::vector<RewardRecord>{} : found->boxAward;
}

bool CelebrationRules::isPetHasGet(int boxId) const {
    return holds(_claimedBoxes, boxId);
}

// A day without a box answers not enough and a count of 0. Holding exactly the needed number is
// enough: 30 of 30 passes, 29 does not.
FragmentCount CelebrationRules::hasEnoughFragmentNum(int day) const {
    const auto box = getAwardDataByDay(day);
    if (!box) return {};
    const std::int64_t held = countHeld(box->costItemId);
    return {.enough = box->num <= held, .count = held};
}

std::int64_t CelebrationRules::countHeld(int itemId) const {
    return BagController::getModel().getCntByItemTId(itemId);
}

Ptr<const PetCfgRow> CelebrationRules::getPetConfigByItemId(int itemId) {
    const auto item = ConfigManager::getItemData(itemId);
    if (!item || item->effect_param.empty()) return nullptr;
    // The first effect parameter of the item is used as the key of the pet's config row.
    return ConfigManager::getPetCfg(item->effect_param.front());
}

int CelebrationRules::getAchieveListIndexByItemId(int day, std::optional<int> itemId) const {
    // Item id 0 is treated like no item at all.
    if (!itemId || *itemId == 0) return 0;
    const auto list = getSortConfigAchieveListByDay(day);
    const auto found = std::ranges::find_if(
        list, [&](const CelebrationRow& row) { return holds(row.award, *itemId, &RewardRecord::tid); });
    // Counted from 1 so that 0 can mean not found: a match in the third sorted row gives 3. The
    // position changes as rows are claimed.
    return found == list.end() ? 0 : static_cast<int>(found - list.begin()) + 1;
}

std::vector<RewardRecord> CelebrationRules::getAwardData(CelebrationDefine::ClaimKind kind, int id) const {
    switch (kind) {
        case CelebrationDefine::ClaimKind::Achievement: return getAchieveListAwardData(id);
        case CelebrationDefine::ClaimKind::Box: return getAwardDataById(id);
        default: return {};
    }
}

bool CelebrationRules::getAchieveRedDotByDay(int day) const {
    return std::ranges::any_of(getConfigAwardAchieveListByDay(day), [this](const CelebrationRow& row) {
        return getAchievementState(row) == AwardClaimState::CanGet;
    });
}

bool CelebrationRules::getRedDotByDay(int day) const {
    if (getAchieveRedDotByDay(day)) return true;
    // A day without a box looks up id 0, but the fragment test then fails, so it gets no box dot.
    // The day is not compared with the current one here; callers have to limit it.
    return !isPetHasGet(getAwardDataIdByDay(day)) && hasEnoughFragmentNum(day).enough;
}

bool CelebrationRules::getAchieveListRedDot() const {
    const int today = getCelebrateOpenDay();
    // Later days are left out even when their needs are already met: on day 3 only days 1 to 3 are
    // looked at.
    for (int day = 1; day <= today; ++day) {
        if (getAchieveRedDotByDay(day)) return true;
    }
    return false;
}

bool CelebrationRules::boxIsReady(const CelebrationBox& box) const {
    // The day test comes first, so fragments held early mark nothing before the box's day.
    return box.openDays <= getCelebrateOpenDay() && !isPetHasGet(box.id) && hasEnoughFragmentNum(box.openDays).enough;
}

bool CelebrationRules::getAwardBoxRedDot() const {
    return std::ranges::any_of(boxes(), [this](const CelebrationBox& box) { return boxIsReady(box); });
}

bool CelebrationRules::getMainIconRedDot() const {
    return getAchieveListRedDot() || getAwardBoxRedDot() || _systemReset;
}

// With today 4 and days 2 and 3 marked this gives 2; once day 4 is marked too it gives 4.
int CelebrationRules::getMinRedDotDayIndex() const {
    const int today = getCelebrateOpenDay();
    if (getRedDotByDay(today)) return today;
    for (int day = 1; day < today; ++day) {
        if (getRedDotByDay(day)) return day;
    }
    return today;
}
