/*
 * Merges the awards of cleared stages into one list to claim and keeps each stage's own awards
 * beside it. Newly cleared stages enter the list, the stage map and the set of stage numbers
 * together, while a full report fills the list and the stage data through separate calls. The list
 * is sorted in place when it is read, so its order is settled only then.
 */
#include "zelgame/petDungeon/model/PetDungeonAwards.h"

#include <algorithm>

#include "core/managers/ConfigManager.h"
#include "schema/item_data.h"
#include "zelgame/bag/model/constData/BagDefine.h"
#include "zelgame/props/model/constData/PropsDefine.h"

namespace {

// The count is left out because merging adds it up. A bound and an unbound copy of one item stay
// two entries.
bool isSameItem(const RewardRecord& a, const RewardRecord& b) {
    return a.tid == b.tid && a.bind == b.bind && a.color == b.color && a.equip_level == b.equip_level;
}

/// Lower ranks first: pet cards, the breakthrough pill, everything else.
int groupOf(const RewardRecord& record, const ItemDataRow* item) {
    if (item && item->type == BagDefine::ItemType::GirlCard) return 0;
    if (record.tid == PropsDefine::IDPoZhangDan) return 1;
    return 2;
}

}  // namespace

void PetDungeonAwards::add(const std::vector<PetDungeonStageAward>& stages) {
    for (const PetDungeonStageAward& stage : stages) {
        // A stage that comes twice keeps its latest awards here, while the total counts both.
        _byStage[stage.stage] = stage.awards;
        _totalAwardStageList.insert(stage.stage);
        for (const RewardRecord& record : stage.awards) {
            const auto same = std::ranges::find_if(_total, [&](const auto& kept) { return isSameItem(kept, record); });
            if (same != _total.end()) {
                same->num += record.num;
            } else {
                _total.push_back(record);
            }
        }
    }
}

void PetDungeonAwards::replaceStages(const std::vector<PetDungeonStageAward>& stages) {
    _byStage.clear();
    _totalAwardStageList.clear();
    for (const PetDungeonStageAward& stage : stages) {
        _byStage[stage.stage] = stage.awards;
        _totalAwardStageList.insert(stage.stage);
    }
}

void PetDungeonAwards::clearTotal() {
    _total.clear();
    // Emptying the set as well brings getMaxStage back to 0.
    _totalAwardStageList.clear();
}

void PetDungeonAwards::reset() {
    _total.clear();
    _byStage.clear();
    _totalAwardStageList.clear();
}

const std::vector<RewardRecord>& PetDungeonAwards::getTotal() {
    struct Key {
        int group;
        int colour;
    };
    auto keyOf = [](const RewardRecord& record) {
        const auto item = conf(table::item_data).find(record.tid);
        // The colour is the item table's default, not the record's own; an item without a row
        // ranks as 0.
        return Key{groupOf(record, item.get()), item ? item->defaultcolor : 0};
    };
    // Stable, so records equal in group and colour keep their order from one reading to the next.
    std::ranges::stable_sort(_total, [&](const RewardRecord& a, const RewardRecord& b) {
        const Key left = keyOf(a);
        const Key right = keyOf(b);
        if (left.group != right.group) return left.group < right.group;
        return left.colour > right.colour;
    });
    return _total;
}
