/*
 * Groups the make rows into classes at construction and collects the materials they use. What can
 * be made is worked out from the bag on each call, and the red dots and the default selection all
 * rest on that one check, isCanMake. A companion's level and slot can also be turned into the
 * piece to make.
 */
#include "zelgame/forging/model/topics/MakeRules.h"

#include <algorithm>

#include "core/managers/ConfigManager.h"
#include "platform/base/Numbers.h"
#include "schema/item_data.h"
#include "schema/player_combi_data.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/forging/model/topics/NumberedClasses.h"
#include "zelgame/pet/model/constData/PetConst.h"

MakeRules::MakeRules() {
    Rows rows;
    for (const PlayerMakeRow& row : conf(table::player_make_data)) {
        rows.push_back(&row);
        for (const RewardRecord& material : row.materials) _materials.insert(material.tid);
    }
    // Within a class, rows stand in ascending order of the item made, which also decides which
    // makeable row is selected first.
    std::ranges::stable_sort(rows, {}, &PlayerMakeRow::item_tid);
    _classes = numberedClasses(rows);
}

MakeRules::Rows MakeRules::getMakeSubTabList(int makeClass, bool onlyMakeable) const {
    const auto found = _classes.find(makeClass);
    if (found == _classes.end()) return {};
    Rows rows = found->second;
    // The negation tests whether the optional is empty, not whether its number is 0.
    if (onlyMakeable) std::erase_if(rows, [](const PlayerMakeRow* row) { return !isCanMake(row->item_tid); });
    return rows;
}

Ptr<const PlayerMakeRow> MakeRules::getMakeCfg(int tid) {
    return conf(table::player_make_data).find(tid);
}

std::optional<std::int64_t> MakeRules::isCanMake(int tid) {
    const auto row = getMakeCfg(tid);
    // A row without materials counts as not makeable, as nothing would limit the number.
    if (!row || row->materials.empty()) return std::nullopt;
    std::optional<std::int64_t> times;
    for (const RewardRecord& material : row->materials) {
        const std::int64_t held = BagModel::get().getCntByItemTId(material.tid);
        // One short material rules out the whole make, whatever was counted before it.
        if (held < material.num) return std::nullopt;
        const std::int64_t allowed = material.num > 0 ? held / material.num : held;
        // The first material sets the number and later ones can only lower it. Holding 10 and 5
        // where 3 and 2 are needed allows 3 and then 2, so the result is 2.
        times = std::min(times.value_or(allowed), allowed);
    }
    return times;
}

bool MakeRules::isCanMakeOnTab(int makeClass) const {
    return std::ranges::any_of(getMakeSubTabList(makeClass, false),
                               [](const PlayerMakeRow* row) { return isCanMake(row->item_tid).has_value(); });
}

// This is the make tab's red dot; it stops at the first class with something makeable.
bool MakeRules::isCanMakeOnFunc() const {
    return std::ranges::any_of(_classes, [this](const auto& entry) { return isCanMakeOnTab(entry.first); });
}

std::pair<int, int> MakeRules::getSelectedIndexSmartOnMake(int tid) const {
    // A known item is selected even if it cannot be made now; only otherwise does the search for a
    // makeable one begin.
    if (const auto row = getMakeCfg(tid)) return {row->class_, row->item_tid};
    for (const auto& [makeClass, rows] : _classes) {
        const auto first =
            std::ranges::find_if(rows, [](const PlayerMakeRow* row) { return isCanMake(row->item_tid).has_value(); });
        if (first != rows.end()) return {makeClass, (*first)->item_tid};
    }
    const auto first = _classes.find(1);
    return {1, first == _classes.end() ? 0 : first->second.front()->item_tid};
}

// The level is used directly as the class number, and the slot gives the equipment type that a
// row's item must have as its subtype. Values below 1 count as 1, so the defaults of 0 lead to
// class 1 and the first slot. An unknown slot or class, or a class with no matching piece, gives
// nothing.
std::optional<int> MakeRules::getMakeItemTidByLvPos(int level, int slot) const {
    const auto equipSlot = findNth(PetConst::PetEquipName, std::max(slot, 1));
    const auto found = _classes.find(std::max(level, 1));
    if (!equipSlot || found == _classes.end()) return std::nullopt;
    for (const PlayerMakeRow* row : found->second) {
        const auto item = ConfigManager::getItemData(row->item_tid);
        if (item && item->subtype == equipSlot->equipType) return row->item_tid;
    }
    return std::nullopt;
}
