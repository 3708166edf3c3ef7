/*
 * Combines the star tables with the levels and sums that arrive from outside. The constructor
 * builds the level index, one entry for each star that can be unlocked, and the list of cost
 * items. Later updates only overwrite these stars, store the sums and fire global events for
 * listeners.
 */
#include "zelgame/pet/model/vo/PetStarVo.h"

#include <algorithm>

#include "core/base/EventBus.h"
#include "platform/base/Log.h"
#include "zelgame/pet/PetController.h"
#include "zelgame/pet/model/PetModelEvents.h"

PetStarVo::PetStarVo() {
    for (const StarPulseLevelRow& row : conf(table::star_pluse_lv_cfg)) {
        // Only the row's address is kept, so the table must stay in place as long as this object.
        _levelRows[row.id][row.lv] = &row;
        addCostItem(1, row.up_material_tid);
    }
    for (const StarPulseUnlockRow& row : conf(table::star_pulse_unlock_cfg)) {
        _stars[row.id] = {.key = row.id};
        addCostItem(row.id, row.unlock_material_tid);
    }
}

void PetStarVo::addCostItem(int index, int itemTid) {
    // An item id of 0 means no cost, and a repeated item keeps its first index. As the constructor
    // adds the material of levels before that of unlocking, a shared item stays under index 1.
    if (itemTid == 0 || !_costTids.insert(itemTid).second) return;
    // Inserting behind equal indices keeps the list sorted and in order of arrival: a 2 added to
    // 1, 1, 3 lands before the 3.
    _costItems.insert(std::ranges::upper_bound(_costItems, index, {}, &CostItem::index), {index, itemTid});
}

void PetStarVo::updateStarInfo(const std::vector<StarPulseEntry>& list) {
    PetController& controller = PetController::get();
    for (const StarPulseEntry& entry : list) {
        const auto star = findIn(_stars, entry.key);
        if (!star) {
            log_warn("the star pulse has no star {}", entry.key);
            continue;
        }
        // The exchange stores the new level and yields the old one, where 0 means locked.
        const bool wasLocked = std::exchange(star->value, entry.value) == 0;
        if (!wasLocked) {
            fireGlobalEvent(Event::PetStarLvUp{entry.key, entry.value});
            controller.playLvupEffect(controller.getPlayLvupEffectData(entry));
        } else if (!_isReconnecting) {
            fireGlobalEvent(Event::PetStarUnLock{entry.key, entry.value});
        }
        controller.requsetPreviewStarPulseFight(entry.key);
    }
    // The flag is cleared only after the whole list, so that every star in it is covered.
    if (std::exchange(_isReconnecting, false)) fireGlobalEvent(Event::PetStarConnectRefresh{});
}

void PetStarVo::updateFightInfo(int starId, std::int64_t curFight, std::int64_t nextFight) {
    _fights[starId] = {curFight, nextFight};
    log_debug("star {} has fight power {}", starId, curFight);
    fireGlobalEvent(Event::PetStarPreviewRefresh{});
}

void PetStarVo::updateStarTotalAttr(std::int64_t power, std::vector<AttrEntry> attrList) {
    _totalPower = power;
    _totalAttrList = std::move(attrList);
    fireGlobalEvent(Event::PetStarPowerRefresh{});
}

Ptr<const StarPulseUnlockRow> PetStarVo::getStarLockCfg(int id) const {
    return conf(table::star_pulse_unlock_cfg).find(id);
}

Ptr<const StarPulseLevelRow> PetStarVo::getStarCfg(int id, int level) const {
    const auto levels = findIn(_levelRows, id);
    if (!levels) return nullptr;
    const auto row = findIn(*levels, level);
    return row ? *row : nullptr;
}
