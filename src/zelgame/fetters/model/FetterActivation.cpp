/*
 * Joins the table of bonds with the server's activation records and the player's pets. The sorted
 * list is built once and gives each bond its position, while the records are replaced whole with
 * every update. A bond's state is not stored but worked out on each call, so it follows a newly
 * collected pet without any call here.
 */
#include "zelgame/fetters/model/FetterActivation.h"

#include <algorithm>

#include "core/managers/ConfigManager.h"
#include "platform/base/Numbers.h"
#include "schema/fetters.h"
#include "zelgame/fetters/model/FettersDefine.h"
#include "zelgame/pet/PetController.h"
#include "zelgame/pet/model/PetModel.h"

FetterActivation::FetterActivation() {
    // The list keeps the addresses of the table's rows, so the table must stay in place as long as
    // this object lives.
    for (const FettersCfgRow& row : ConfigManager::getFettersCfg()) _fettersCfgList.emplace_back(&row);
    std::ranges::stable_sort(_fettersCfgList, {}, [](const Ptr<const FettersCfgRow>& row) { return row->id; });
}

Ptr<const FettersCfgRow> FetterActivation::getFettersCfgByIndex(int position) const {
    if (position < 1 || position > countOf(_fettersCfgList)) return nullptr;
    return nth(_fettersCfgList, position);
}

int FetterActivation::getPetActiveNum(int fetterId) const {
    const auto row = ConfigManager::getFettersCfg(fetterId);
    if (!row) return 0;
    const PetModel& pets = PetController::getModel();
    return static_cast<int>(std::ranges::count_if(row->pets, [&](int tid) { return pets.getPetIsActiveByTid(tid); }));
}

// Points into the record map, so the result must not be kept past the next store or clear.
Ptr<const FetterDataRecord> FetterActivation::getFettersData(int fetterId) const {
    const auto found = _fettersDataList.find(fetterId);
    return found == _fettersDataList.end() ? nullptr : &found->second;
}

int FetterActivation::getActiveNum(int fetterId) const {
    const auto record = getFettersData(fetterId);
    return record ? countOf(record->effect_ids) : 0;
}

int FetterActivation::getFettersActiveState(int fetterId) const {
    using namespace FettersDefine;
    const auto row = ConfigManager::getFettersCfg(fetterId);
    if (!row) return Waiting;
    const int collected = getPetActiveNum(fetterId);
    const auto record = getFettersData(fetterId);
    // A bond without a record is treated as one with no effect activated.
    const std::vector<int> none;
    const std::vector<int>& active = record ? record->effect_ids : none;
    const int effects = countOf(row->effects);
    // The first effect that is inactive and has enough pets decides. With conditions 2, 3 and 4,
    // three pets collected and effect 1 active, effect 2 gives CanActive; with two pets the loop
    // runs out and gives Waiting. Complete needs every effect active, and a bond without effects
    // stays Waiting.
    for (int number = 1; number <= effects; ++number) {
        const bool isActive = std::ranges::find(active, number) != active.end();
        if (!isActive && nth(row->effects, number).effect_cond <= collected) return CanActive;
        if (isActive && countOf(active) == effects) return Complete;
    }
    return Waiting;
}

bool FetterActivation::isComplete(int fetterId) const {
    return getFettersActiveState(fetterId) == FettersDefine::Complete;
}

int FetterActivation::getFettersTotalActiveNum() const {
    return static_cast<int>(std::ranges::count_if(
        _fettersCfgList, [this](const Ptr<const FettersCfgRow>& row) { return isComplete(row->id); }));
}

int FetterActivation::getFetterColorType(int fetterId) const {
    const auto row = ConfigManager::getFettersCfg(fetterId);
    return row ? row->fetterType : 0;
}

void FetterActivation::storeFetterData(const std::vector<FetterDataRecord>& records) {
    _fettersDataList.clear();
    // Should a bond come twice, its later record wins.
    for (const FetterDataRecord& record : records) _fettersDataList[record.fetters_id] = record;
}
