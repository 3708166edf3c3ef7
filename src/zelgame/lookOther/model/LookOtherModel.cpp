/*
 * Turns the server's records of a looked-up player into the shape the pages read: lists become
 * maps by position or type, and equipment, gems and pets without a config row are left out with a
 * log line. Each init method fires its event last, so listeners find the new data in place.
 * Records are held for one player at a time, while the page and pet asked for are kept by player
 * id, because they are stored before the records arrive.
 */
#include "zelgame/lookOther/model/LookOtherModel.h"

#include <algorithm>

#include "core/base/EventBus.h"
#include "core/managers/ConfigManager.h"
#include "platform/base/Log.h"
#include "schema/item_data.h"
#include "schema/pet_cfg.h"
#include "zelgame/pet/model/constData/PetConst.h"
#include "zelgame/pet/model/vo/PetInfoVo.h"
#include "zelgame/props/model/vo/PropsVo.h"

namespace {

// A lower rank comes first. States not named here share rank 4, so among them quality, level and
// fight power decide.
int stateRank(int state) {
    switch (state) {
        case PetConst::PetState::Fight: return 1;
        case PetConst::PetState::Holdon: return 2;
        case PetConst::PetState::Combine: return 3;
        default: return 4;
    }
}

/// Whether a goes before b; pets equal in all four keys never do.
bool goesBefore(const PetInfoVo& a, const PetInfoVo& b) {
    if (stateRank(a.getState()) != stateRank(b.getState())) return stateRank(a.getState()) < stateRank(b.getState());
    if (a.getQuality() != b.getQuality()) return a.getQuality() > b.getQuality();
    if (a.getLevel() != b.getLevel()) return a.getLevel() > b.getLevel();
    return a.getFight() > b.getFight();
}

// A type that occurs twice keeps its last value and is not summed: entries of 10 and then 30 for
// one type give 30.
std::map<int, std::int64_t> byType(const std::vector<AttrEntry>& entries) {
    std::map<int, std::int64_t> values;
    for (const AttrEntry& entry : entries) values[entry.type] = entry.value;
    return values;
}

}  // namespace

void LookOtherModel::initBaseInfo(const OfflineInfoRecord& record) {
    // Resetting the whole struct drops the previous player's maps; the assignment below it copies
    // only the fields of the record it derives from.
    _base = {};
    static_cast<OfflineInfoRecord&>(_base) = record;
    std::map<int, std::vector<int>> gems;
    for (const OfflineStoneRecord& stones : record.stone_info) gems[stones.pos] = stones.stone_list;
    for (const ItemRecord& worn : record.eq_item) {
        // The equipment page walks positions 1 to 8. A piece at 0 or 9 would have no slot there,
        // yet would still count in getSuitCount.
        if (worn.pos < 1 || worn.pos > WornPositions) {
            log_warn("worn equipment {} at position {}, which is none", worn.tid, worn.pos);
            continue;
        }
        if (!ConfigManager::getItemData(worn.tid)) {
            log_warn("worn equipment {} has no item row", worn.tid);
            continue;
        }
        Shared<PropsVo> item = PropsVo::fromServer(worn);
        // Gems come in a list of their own and are joined to the equipment by position. Unknown
        // gems are dropped one by one, so the known ones of the same piece stay.
        if (const auto found = gems.find(worn.pos); found != gems.end()) {
            std::vector<int> known;
            std::ranges::copy_if(found->second, std::back_inserter(known), [](int tid) {
                const bool isKnown = static_cast<bool>(ConfigManager::getItemData(tid));
                if (!isKnown) log_warn("gem {} has no item row", tid);
                return isKnown;
            });
            item->setGemList(std::move(known));
        }
        _base.equips[worn.pos] = item;
    }
    for (const OfflineIntensifyRecord& entry : record.intensify) _base.intensifyByPos[entry.pos] = entry;
    _base.attrList = byType(record.attr_list);
    fireGlobalEvent(Event::OtherBaseInfoUpdate{});
}

void LookOtherModel::initRideInfo(const RideInfoRecord& record) {
    _ride = OtherRideInfo{record, byType(record.attr_list)};
    fireGlobalEvent(Event::OtherRideInfoUpdate{});
}

void LookOtherModel::initWingsInfo(const RideInfoRecord& record) {
    _wings = OtherRideInfo{record, byType(record.attr_list)};
    fireGlobalEvent(Event::OtherWingsInfoUpdate{});
}

void LookOtherModel::initPetInfo(const std::vector<PetRecord>& records) {
    _pets.clear();
    for (const PetRecord& record : records) {
        if (!ConfigManager::getPetCfg(record.tid)) {
            log_warn("another player's pet {} has no row", record.tid);
            continue;
        }
        auto pet = makeShared<PetInfoVo>();
        pet->initLocalData(record.id, record.tid);
        pet->updateNetdata(record);
        _pets.push_back({.pet = pet,
                         .dan_used_num = record.dan_used_num,
                         .reincarnation_count = record.reincarnation_count,
                         .view_attrs = record.view_attrs});
        _isOpenReincarnation = record.is_open_reincarnation == 1;
    }
    sortPetList(_pets);
    fireGlobalEvent(Event::OtherPetInfoUpdate{});
}

// A bubble sort: each pass moves the pet that belongs last to the end of the range still open.
// Neighbours are exchanged unless the first clearly goes before the second, so pets equal in all
// keys change places too: equal pets A, B, C come out as C, B, A. A library sort would not keep
// that order, and std::sort must not be given the negated test, which is true both ways for equal
// pets.
void LookOtherModel::sortPetList(std::vector<OtherPet>& pets) {
    const std::size_t count = pets.size();
    for (std::size_t pass = 1; pass < count; ++pass) {
        for (std::size_t j = 0; j + pass < count; ++j) {
            if (!goesBefore(*pets[j].pet, *pets[j + 1].pet)) std::swap(pets[j], pets[j + 1]);
        }
    }
}

Shared<PropsVo> LookOtherModel::getPlayerEquipOnBodyByPos(int pos) const {
    const auto found = _base.equips.find(pos);
    return found == _base.equips.end() ? Shared<PropsVo>() : found->second;
}

std::optional<OfflineIntensifyRecord> LookOtherModel::getStrengLevelByPos(int pos) const {
    const auto found = _base.intensifyByPos.find(pos);
    if (found == _base.intensifyByPos.end()) return std::nullopt;
    return found->second;
}

// Counts worn pieces, not different items: two pieces with the same tid at two positions count as
// 2.
int LookOtherModel::getSuitCount(int suitId) const {
    return static_cast<int>(std::ranges::count_if(_base.equips, [suitId](const auto& worn) {
        const auto row = ConfigManager::getItemData(worn.second->getTid());
        return row && row->suit_id == suitId;
    }));
}

// An attribute the server did not send reads as 0, so callers cannot tell it from one sent as 0.
std::int64_t LookOtherModel::getAttrByKeyInList(const std::map<int, std::int64_t>& list, int id) {
    const auto found = list.find(id);
    return found == list.end() ? 0 : found->second;
}

// No kind erases the entry, so a plain lookup does not reopen the page that an earlier lookup of
// the same player asked for. setLookPetId does the same for the pet.
void LookOtherModel::setLookType(const std::string& playerId, std::optional<int> kind) {
    if (kind) {
        _lookType[playerId] = *kind;
    } else {
        _lookType.erase(playerId);
    }
}

std::optional<int> LookOtherModel::getLookType(const std::string& playerId) const {
    const auto found = _lookType.find(playerId);
    if (found == _lookType.end()) return std::nullopt;
    return found->second;
}

void LookOtherModel::setLookPetId(const std::string& playerId, std::optional<std::string> petId) {
    if (petId) {
        _lookPetId[playerId] = *petId;
    } else {
        _lookPetId.erase(playerId);
    }
}

std::optional<std::string> LookOtherModel::getLookPetId(const std::string& playerId) const {
    const auto found = _lookPetId.find(playerId);
    if (found == _lookPetId.end()) return std::nullopt;
    return found->second;
}

void LookOtherModel::clearData() {
    _base = {};
    // With these two empty and the pet list cleared, LookOtherView offers the character tab alone.
    _ride.reset();
    _wings.reset();
    _pets.clear();
    _isOpenReincarnation = false;
    _lookType.clear();
    _lookPetId.clear();
    _params.reset();
}
