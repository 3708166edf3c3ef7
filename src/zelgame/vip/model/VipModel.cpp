/*
 * Stores the level, the experience and the collected awards, and answers from them whether an
 * award waits. The updates write their fields before they fire, since handlers read the model
 * back; clear fires nothing.
 */
#include "zelgame/vip/model/VipModel.h"

#include <algorithm>
#include <utility>

#include "schema/vip_data.h"
#include "zelgame/vip/VipDefine.h"

void VipModel::updateVipInfo(int level, std::int64_t exp, const std::vector<int>& onceAwards, int weekAwardLevel) {
    // Set before the level, because updateVipLv fires the events for the whole update.
    _onceAwards = {onceAwards.begin(), onceAwards.end()};
    _weekAwardLevel = weekAwardLevel;
    updateVipLv(level, exp);
}

void VipModel::updateVipLv(int level, std::int64_t exp) {
    _exp = exp;
    // The clamped level is compared, so 15 after 12 fires no VipLvUp; a drop in level does fire
    // it.
    const int before = std::exchange(_level, std::clamp(level, 0, VipDefine::VipMaxLv));
    if (_level != before) fireGlobalEvent(Event::VipLvUp{});
    fireGlobalEvent(Event::RefreshVipRed{});
}

void VipModel::updateVipOnceState(int level) {
    _onceAwards.insert(level);
    fireGlobalEvent(Event::RefreshVipRed{});
}

void VipModel::updateVipWeekLv(int level) {
    _weekAwardLevel = level;
    fireGlobalEvent(Event::RefreshVipRed{});
}

void VipModel::clear() {
    _level = 0;
    _exp = 0;
    _onceAwards.clear();
    _weekAwardLevel = 0;
}

std::int64_t VipModel::getNeedExp(int level) {
    const auto row = ConfigManager::getVipData(level);
    return row ? row->exp : 0;
}

bool VipModel::isRedOnFunc() const {
    // At level 3 with the awards of 1 and 3 collected, level 2 makes this true.
    for (int level = 1; level <= _level; ++level) {
        if (!isGotOnceAward(level)) return true;
    }
    return isWeekAwardWaiting();
}

bool VipModel::getPetDungeonAutoFree() const {
    const auto row = ConfigManager::getVipData(_level);
    return row && row->petdungeon_auto_free == 1;
}
