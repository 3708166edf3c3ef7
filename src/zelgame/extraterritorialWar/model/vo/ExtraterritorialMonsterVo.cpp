/*
 * Holds the latest report on the hunt monsters and announces each change by a global event. The
 * main view report sets time, living and total counts; the shorter update leaves the total as it
 * was. The drop awards are read once from the configuration at construction.
 */
#include "zelgame/extraterritorialWar/model/vo/ExtraterritorialMonsterVo.h"

#include "core/base/EventBus.h"
#include "core/managers/ConfigManager.h"
#include "protocol/ExtraterritorialWarProtocol.h"
#include "schema/region_field.h"
#include "zelgame/extraterritorialWar/ExtraterritorialWarEvents.h"
#include "zelgame/extraterritorialWar/model/constData/ExtraterritorialWarDefine.h"

ExtraterritorialMonsterVo::ExtraterritorialMonsterVo() {
    // Of several rows of one kind the last counts.
    for (const RegionHuntRow& row : ConfigManager::getExtraterritorialMonsterConfig()) {
        if (row.type == ExtraterritorialWarDefine::NormalHunt) _normalAwards = row.awards;
        if (row.type == ExtraterritorialWarDefine::SpecialHunt) _specialAwards = row.awards;
    }
}

void ExtraterritorialMonsterVo::updateMonsterMainViewData(std::int64_t nextTime, int alive, int total) {
    _nextMonsterRefreshedTime = nextTime;
    _curMonstersCount = alive;
    _totalMonstersCount = total;
    fireGlobalEvent(Event::UpdateExtraterritorialMonsterData{});
}

void ExtraterritorialMonsterVo::updateMonsterData(std::int64_t nextTime, int alive) {
    // Must compare before the count is overwritten. Going from 1 to 0 clears the places; going
    // from 0 to 0 does nothing. Listeners to the position event still read the old count at this
    // moment.
    if (_curMonstersCount > 0 && alive <= 0) updateSpecialMonsterPositionDataList({});
    _nextMonsterRefreshedTime = nextTime;
    _curMonstersCount = alive;
    fireGlobalEvent(Event::UpdateExtraterritorialMonsterData{});
}

void ExtraterritorialMonsterVo::updateSpecialMonsterPositionDataList(
    const std::vector<MonsterPositionRecord>& records) {
    // Each report replaces all places, and an empty one clears them; the event fires either way.
    _positions.clear();
    for (const MonsterPositionRecord& record : records) _positions.emplace_back(record.pos_x, record.pos_y);
    fireGlobalEvent(Event::UpdateExtraterritorialWarSpecialMonsterPosition{});
}
