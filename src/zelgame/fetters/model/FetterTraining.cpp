/*
 * Works out a bond's training from three sources: table rows indexed by bond and step, the
 * server's records, and the bag. The record gives the level and breaks reached, these pick the
 * current row for attributes and state, and the row one step further gives the cost. Training is
 * closed until the activation part reports the bond complete. Nothing derived is kept, so results
 * follow the latest record, bag and player values.
 */
#include "zelgame/fetters/model/FetterTraining.h"

#include <algorithm>
#include <cmath>

#include "core/managers/ConfigManager.h"
#include "platform/base/Numbers.h"
#include "schema/fetters.h"
#include "zelgame/bag/BagController.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/fetters/model/FetterActivation.h"
#include "zelgame/fetters/model/FettersDefine.h"
#include "zelgame/global/AttributeConsts.h"
#include "zelgame/global/MainPlayData.h"

namespace {

constexpr double TEN_THOUSANDTHS = 10000.0;

template <class Row>
FetterCost costOf(Ptr<const Row> row) {
    // Past the last step there is no row, and the empty cost has isHeld false, so no red dot
    // appears there.
    if (!row) return {};
    const std::int64_t held = BagController::getModel().getCntByItemTId(row->item_id);
    // Holding exactly the needed number is enough: 10 held for 10 needed counts as held.
    return {.isHeld = held >= row->num, .itemTid = row->item_id, .needed = row->num};
}

void addInto(std::map<int, std::int64_t>& sums, const std::vector<AttrEntry>& attrs) {
    // A type met for the first time starts from 0, and a type that is listed again adds to its
    // sum.
    for (const AttrEntry& attr : attrs) sums[attr.type] += attr.value;
}

/// The types of the table's first row name what a bond shows before its first level and its first break.
template <class Row>
std::vector<int> typesOfFirstRow(const Table<Row>& table) {
    std::vector<int> types;
    // An empty table has no first row to read and gives no types.
    if (table.begin() != table.end())
        for (const AttrEntry& attr : table.begin()->attrs) types.push_back(attr.type);
    return types;
}

}  // namespace

// Only the reference is kept, so the activation must outlive this object. FettersModel passes its
// own other base, which is listed first and so is already built by then.
FetterTraining::FetterTraining(const FetterActivation& activation) : _activation(activation) {
    for (const PetFetterUpgradeRow& row : ConfigManager::getPetFetterUpgradeCfg())
        _upgradeLvCfgList[row.id][row.level] = &row;
    for (const PetFetterBreakRow& row : ConfigManager::getPetFetterBreak()) _breakCfgList[row.id][row.times] = &row;
}

Ptr<const PetFetterUpgradeRow> FetterTraining::getFettersUpgradeLvCfgVo(int fetterId, int level) const {
    const auto bond = _upgradeLvCfgList.find(fetterId);
    if (bond == _upgradeLvCfgList.end()) return nullptr;
    const auto row = bond->second.find(level);
    return row == bond->second.end() ? nullptr : row->second;
}

Ptr<const PetFetterBreakRow> FetterTraining::getFettersBreakCfgVo(int fetterId, int breakTimes) const {
    const auto bond = _breakCfgList.find(fetterId);
    if (bond == _breakCfgList.end()) return nullptr;
    const auto row = bond->second.find(breakTimes);
    return row == bond->second.end() ? nullptr : row->second;
}

Ptr<const FetterTrainRecord> FetterTraining::getFetterTrainPanelVo(int fetterId) const {
    const auto found = _fettersTrainDataList.find(fetterId);
    return found == _fettersTrainDataList.end() ? nullptr : &found->second;
}

int FetterTraining::getFetterUpgradeLel(int fetterId) const {
    const auto record = getFetterTrainPanelVo(fetterId);
    return record ? record->level : 0;
}

int FetterTraining::getFetterBreakLvl(int fetterId) const {
    const auto record = getFetterTrainPanelVo(fetterId);
    return record ? record->break_times : 0;
}

// The number of the bond's rows, which equals its highest level only where the levels run from 1
// without a gap.
int FetterTraining::getFetterTotalUpgradeLvl(int fetterId) const {
    const auto bond = _upgradeLvCfgList.find(fetterId);
    return bond == _upgradeLvCfgList.end() ? 0 : countOf(bond->second);
}

int FetterTraining::getFetterTotalBreakLvl(int fetterId) const {
    const auto bond = _breakCfgList.find(fetterId);
    return bond == _breakCfgList.end() ? 0 : countOf(bond->second);
}

// Sums the levels reached over all bonds with a record, unlike getFetterTotalUpgradeLvl, which
// tells how many level rows one bond has.
int FetterTraining::getFetterUpgradeTotalLvl() const {
    int total = 0;
    for (const auto& [id, record] : _fettersTrainDataList) total += record.level;
    return total;
}

FetterFight FetterTraining::getFetterUpgradeFight(int fetterId) const {
    const auto record = getFetterTrainPanelVo(fetterId);
    if (!record) return {};
    // The record holds both fight values in full, so the gain is their difference: 1200 now and
    // 1500 next give a gain of 300.
    return {.current = record->fight_level, .gain = record->fight_leve_next - record->fight_level};
}

FetterFight FetterTraining::getFetterBreakFight(int fetterId) const {
    const auto record = getFetterTrainPanelVo(fetterId);
    if (!record) return {};
    return {.current = record->fight_break, .gain = record->fight_break_next - record->fight_break};
}

int FetterTraining::getFettersUpgradeState(int fetterId) const {
    using namespace FettersDefine;
    if (!_activation.isComplete(fetterId)) return Closed;
    const int level = getFetterUpgradeLel(fetterId);
    const auto row = getFettersUpgradeLvCfgVo(fetterId, level);
    // Usual at level 0 when the table starts at level 1: there is no current row yet, and the next
    // step is the first level.
    if (!row) return Upgrade;
    // Tested before the break, so the last level shows as the top even if its row asks for one.
    if (!getFettersUpgradeLvCfgVo(fetterId, level + 1)) return TopLevel;
    // A break is due while the breaks made still equal the row's number. If the row of level 10
    // has break_times 0, a bond with no breaks must break there; after the break its count is 1,
    // the two differ, and levelling goes on.
    if (row->is_break == 1 && row->break_times == getFetterBreakLvl(fetterId)) return Break;
    return Upgrade;
}

FetterCost FetterTraining::getFettersUpgradeNeedItem(int fetterId) const {
    return costOf(getFettersUpgradeLvCfgVo(fetterId, getFetterUpgradeLel(fetterId) + 1));
}

FetterCost FetterTraining::getFettersBreakNeedItem(int fetterId) const {
    return costOf(getFettersBreakCfgVo(fetterId, getFetterBreakLvl(fetterId) + 1));
}

bool FetterTraining::isShowFettersUpgradeAndBreakRed(int fetterId) const {
    using namespace FettersDefine;
    // At the top level and while training is closed there is no step to take, so a full bag lights
    // no dot.
    switch (getFettersUpgradeState(fetterId)) {
        case Upgrade: return isShowFettersUpgradeRed(fetterId);
        case Break: return isShowFettersBreakRed(fetterId);
        default: return false;
    }
}

std::vector<AttrEntry> FetterTraining::getFetterUpgradeAndBreakAttr(int fetterId) const {
    using namespace AttributeConsts;
    if (!getFetterTrainPanelVo(fetterId)) return {};
    // Keyed by type, so an attribute that both levels and breaks give becomes one entry.
    std::map<int, std::int64_t> sums;
    // The current row's values are taken as they are, without adding those of lower levels.
    if (const auto level = getFettersUpgradeLvCfgVo(fetterId, getFetterUpgradeLel(fetterId)))
        addInto(sums, level->attrs);
    else
        for (const int type : typesOfFirstRow(ConfigManager::getPetFetterUpgradeCfg())) sums[type] = 0;
    // Without a break row its types are still listed at 0. try_emplace leaves alone a type that
    // the level has already filled, where an assignment would wipe its value.
    if (const auto made = getFettersBreakCfgVo(fetterId, getFetterBreakLvl(fetterId)))
        addInto(sums, made->attrs);
    else
        for (const int type : typesOfFirstRow(ConfigManager::getPetFetterBreak())) sums.try_emplace(type, 0);

    std::vector<AttrEntry> attrs;
    for (const auto& [type, value] : sums) {
        // The shield percentage gets no entry of its own; the shield below is raised by the
        // player's overall rate instead.
        if (type == PLAYER_SHIELD_RATE) continue;
        const std::int64_t shown =
            type == PLAYER_SHIELD ? static_cast<std::int64_t>(std::floor(FetterAttrs::scaledShield(value))) : value;
        attrs.push_back({.type = type, .value = shown});
    }
    FetterAttrs::sortForDisplay(attrs);
    return attrs;
}

std::vector<AttrEntry> FetterTraining::getFetterUpgradeAndBreakTotalAttr() const {
    std::map<int, std::int64_t> sums;
    // Adds up the values as shown, each bond's shield already cut. Two bonds with a shield of
    // 382.95 give 382 + 382 = 764, whereas cutting after the sum would give 765.
    for (const auto& [id, record] : _fettersTrainDataList) addInto(sums, getFetterUpgradeAndBreakAttr(id));
    std::vector<AttrEntry> attrs;
    for (const auto& [type, value] : sums) attrs.push_back({.type = type, .value = value});
    FetterAttrs::sortForDisplay(attrs);
    return attrs;
}

void FetterTraining::storeTrainRecords(const std::vector<FetterTrainRecord>& records) {
    for (const FetterTrainRecord& record : records) _fettersTrainDataList[record.id] = record;
}

namespace FetterAttrs {

std::string nameOf(int type) {
    std::string name = AttributeConsts::getAttrDes(type);
    return name.empty() ? std::to_string(type) : name;
}

double scaledShield(std::int64_t shield) {
    const std::int64_t rate = MainPlayData::get().getShieldPro();
    // A rate of 1500 stands for 15 percent, so a shield of 333 becomes 333 * 1.15 = 382.95.
    return static_cast<double>(shield) * (1 + static_cast<double>(rate) / TEN_THOUSANDTHS);
}

void sortForDisplay(std::vector<AttrEntry>& attrs) {
    const auto orderOf = [](const AttrEntry& attr) {
        const auto display = AttributeConsts::Attr(attr.type);
        return display ? display->order : 0;
    };
    // A type without a display entry counts as place 0. The sort is stable, so equal places stay
    // as they came, which for lists built from the maps above is by rising type.
    std::ranges::stable_sort(attrs, {}, orderOf);
}

}  // namespace FetterAttrs
