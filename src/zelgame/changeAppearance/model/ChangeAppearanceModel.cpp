/*
 * Joins three appearance tables, copied once into a common row type, with the owned records from
 * the server. Both are arrays indexed by slotOf(), so a kind's table and its records share a slot.
 * Server lists are filtered by kind on the way in, and the queries combine row, record and bag
 * count to give costs, the red point and the pill bonus.
 */
#include "zelgame/changeAppearance/model/ChangeAppearanceModel.h"

#include "platform/base/Log.h"
#include "platform/base/Numbers.h"
#include "schema/arms_model.h"
#include "schema/figure_level.h"
#include "schema/mount_model.h"
#include "schema/wing_model.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/global/GameData.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/mount/MountController.h"
#include "zelgame/mount/model/constData/MountDefine.h"
#include "zelgame/mount/model/vo/mountVo.h"

namespace {

using namespace MountDefine::MOUNT_TYPE;

template <class Row>
AppearanceRow appearanceOf(const Row& row) {
    // act_attr points into the given row instead of copying its levels, so the argument must be
    // the table's own row and not a temporary.
    AppearanceRow shown{.modelId = row.id,
                        .type = row.type,
                        .type_time = row.type_time,
                        .item_id = row.item_id,
                        .name = row.name,
                        .icon = row.icon,
                        .art_name = row.art_name,
                        .res_id = row.res_id,
                        .showOffset = {static_cast<float>(row.show_offset_x), static_cast<float>(row.show_offset_y)},
                        .is_pet = row.is_pet,
                        .act_attr = &row.act_attr,
                        .look = FigureLook::of(row)};
    // Weapon rows are not asked for these two fields; they stay 0, and weapons thus add nothing in
    // getPillBonus().
    if constexpr (!std::is_same_v<Row, ArmsModelRow>) {
        shown.add_grow_dan = row.add_grow_dan;
        shown.add_apti_dan = row.add_apti_dan;
    }
    return shown;
}

template <class Row>
std::vector<AppearanceRow> appearancesOf(const Table<Row>& table) {
    std::vector<AppearanceRow> rows;
    for (const Row& row : table) rows.push_back(appearanceOf(row));
    return rows;
}

// Relies on the kinds being numbered without foreign values between TYPE_ZQ and TYPE_SB.
bool isFigureType(int type) {
    return type >= TYPE_ZQ && type <= TYPE_SB;
}

}  // namespace

// One entry for each level, so the count is the highest level; 0 without a level list.
int AppearanceRow::highestLevel() const {
    return act_attr ? static_cast<int>(act_attr->size()) : 0;
}

Ptr<const FigureLevel> AppearanceRow::level(int strengthening) const {
    return act_attr ? findNth(*act_attr, strengthening) : nullptr;
}

ChangeAppearanceModel::ChangeAppearanceModel() {
    // The order must match slotOf(): mount, wings, weapon.
    _tables = {appearancesOf(conf(table::mount_act_model)), appearancesOf(conf(table::wing_act_model)),
               appearancesOf(conf(table::arms_act_model))};
}

// Any kind but the first two lands in the weapon's slot, so records must pass isFigureType() first
// or they would be stored as weapons.
std::size_t ChangeAppearanceModel::slotOf(int type) {
    return type == TYPE_ZQ ? 0 : type == TYPE_XY ? 1 : 2;
}

void ChangeAppearanceModel::reset() {
    actFigureInfo = {};
}

void ChangeAppearanceModel::initActFigureInfo(const std::vector<ActFigureRecord>& list) {
    reset();
    for (const ActFigureRecord& record : list) {
        if (!isFigureType(record.type)) {
            log_error("an act figure of kind {} was skipped", record.type);
            continue;
        }
        actFigureInfo.at(slotOf(record.type))[record.figure_id] = record;
    }
}

std::vector<std::pair<bool, ActFigureRecord>> ChangeAppearanceModel::updateActFigureInfo(
    const std::vector<ActFigureRecord>& list) {
    std::vector<std::pair<bool, ActFigureRecord>> results;
    for (const ActFigureRecord& record : list) {
        if (!isFigureType(record.type)) {
            log_error("an act figure of kind {} was skipped", record.type);
            continue;
        }
        auto& owned = actFigureInfo.at(slotOf(record.type));
        const auto stored = owned.find(record.figure_id);
        // An unchanged level means a renewal: stored 3 and received 3 give true, 3 and then 4 give
        // false. This has to be worked out before the next line overwrites the stored record.
        const bool isNew = stored == owned.end() || stored->second.stren_lv == record.stren_lv;
        owned[record.figure_id] = record;
        results.emplace_back(isNew, record);
    }
    return results;
}

const std::map<int, ActFigureRecord>& ChangeAppearanceModel::getActFigureInfo(int type) const {
    // The result is a reference, so the empty answer needs an object that outlives the call.
    static const std::map<int, ActFigureRecord> NONE;
    return isFigureType(type) ? actFigureInfo.at(slotOf(type)) : NONE;
}

Ptr<const ActFigureRecord> ChangeAppearanceModel::getActFigureInfoByModelId(int type, int modelId) const {
    return findIn(getActFigureInfo(type), modelId);
}

const std::vector<AppearanceRow>& ChangeAppearanceModel::getActModelData(int type) const {
    return _tables.at(slotOf(type));
}

// The result points into _tables, which is filled in the constructor and not changed afterwards,
// so it stays valid as long as the model.
Ptr<const AppearanceRow> ChangeAppearanceModel::findActModel(int type, int modelId) const {
    for (const AppearanceRow& row : getActModelData(type)) {
        if (row.modelId == modelId) return &row;
    }
    return nullptr;
}

int ChangeAppearanceModel::getShowIndexByType(int type) {
    if (type == TYPE_SB) return BagModel::get().getWeaponShowLv();
    return MountController::get().getConsumeStep(type);
}

int ChangeAppearanceModel::getNowShowModelId(int type) {
    if (type == TYPE_SB) return MainPlayData::get().weapon;
    // Without mount or wing information the answer is 0.
    const auto info = MountController::get().getInfoByType(type);
    return info ? info->figure : 0;
}

bool ChangeAppearanceModel::isRunOut(const ActFigureRecord& record) {
    // An expire_time of 0 means no limit. With 1000 the figure has run out from second 1000 on,
    // while getNeedCntAndNumber() asks for the item again from 1001.
    return record.expire_time > 0 && GameData::get().getServerTime() >= record.expire_time;
}

bool ChangeAppearanceModel::judgeHasHighestLevel(int type, int modelId) const {
    const auto owned = getActFigureInfoByModelId(type, modelId);
    const auto row = findActModel(type, modelId);
    // False for a figure that is not owned or has no row.
    return owned && row && owned->stren_lv >= row->highestLevel();
}

// A figure that ran out needs its item again only once its time has passed, not at that very second.
ItemNeed ChangeAppearanceModel::getNeedCntAndNumber(int type, int modelId) const {
    const auto row = findActModel(type, modelId);
    if (!row) return {};
    const auto owned = getActFigureInfoByModelId(type, modelId);
    // Activating or renewing takes one of the figure's own item; otherwise the cost comes from the
    // entry of the present level.
    if (!owned || (owned->expire_time > 0 && owned->expire_time < GameData::get().getServerTime()))
        return {row->item_id, 1};
    const auto level = row->level(owned->stren_lv);
    if (!level) {
        log_error_once("act figure {} has no level {}", modelId, owned->stren_lv);
        return {};
    }
    return {level->stren_cost_item, level->stren_cost_num};
}

int ChangeAppearanceModel::getLevelUpNeedNumber(int type, int modelId) const {
    const auto row = findActModel(type, modelId);
    if (!row) return 0;
    const auto owned = getActFigureInfoByModelId(type, modelId);
    // A figure not yet owned is judged by the cost of level 1. Unlike getNeedCntAndNumber(), this
    // ignores the expiry and returns no item.
    const auto level = row->level(owned ? owned->stren_lv : 1);
    return level ? level->stren_cost_num : 0;
}

bool ChangeAppearanceModel::judgeRedPoint(int type) const {
    const BagModel& bag = BagModel::get();
    for (const AppearanceRow& row : getActModelData(type)) {
        // The highest level is ruled out here because getNeedCntAndNumber() does not test for it.
        if (row.type != 1 || judgeHasHighestLevel(type, row.modelId)) continue;
        const ItemNeed need = getNeedCntAndNumber(type, row.modelId);
        // An empty need has a count of 0, which any bag would satisfy, so the item id is tested
        // first.
        if (need.tid != 0 && need.count <= bag.getCntByItemTId(need.tid)) return true;
    }
    return false;
}

MountPillBonus ChangeAppearanceModel::getPillBonus(int type) const {
    MountPillBonus bonus;
    // Sums over the figures: two owned wings with add_grow_dan 2 and 3 give inner 5. A record
    // without a row is passed over.
    for (const auto& [modelId, record] : getActFigureInfo(type)) {
        if (const auto row = findActModel(type, modelId)) {
            bonus.inner += row->add_grow_dan;
            bonus.apti += row->add_apti_dan;
        }
    }
    return bonus;
}
