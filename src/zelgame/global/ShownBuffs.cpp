/*
 * Keeps the list of buffs with an icon, filtered by the buff table and holding each id once. add()
 * turns away a buff without a row or with its icon switched off, then lets update() refresh a
 * known one before it appends, so a repeated id keeps its place in the order.
 */
#include "zelgame/global/ShownBuffs.h"

#include <algorithm>

#include "protocol/ActorRecords.h"
#include "schema/buff_data.h"
#include "zelgame/scene/model/vo/BuffVo.h"

ShownBuffs::List ShownBuffs::special() const {
    List buffs = _buffs;
    // The row is read without a null check because add() admits a buff only when its row exists.
    std::erase_if(buffs,
                  [](const auto& buff) { return ConfigManager::getBuffData(buff->buffId)->icon_special_show != 1; });
    return buffs;
}

Shared<BuffVo> ShownBuffs::find(int buffId) const {
    const auto found = std::ranges::find_if(_buffs, [buffId](const auto& buff) { return buff->buffId == buffId; });
    return found == _buffs.end() ? nullptr : *found;
}

void ShownBuffs::replaceAll(const std::vector<BuffRecord>& records) {
    _buffs.clear();
    for (const BuffRecord& record : records) {
        const auto row = ConfigManager::getBuffData(record.buff_id);
        if (row && row->isshowicon == 1) add(record);
    }
}

Shared<BuffVo> ShownBuffs::add(const BuffRecord& record) {
    const auto row = ConfigManager::getBuffData(record.buff_id);
    if (!row || row->isshowicon == 0) return nullptr;
    if (const auto known = update(record)) return known;
    return _buffs.emplace_back(makeShared<BuffVo>(record));
}

Shared<BuffVo> ShownBuffs::update(const BuffRecord& record) {
    const auto buff = find(record.buff_id);
    if (buff) buff->initByData(record);
    return buff;
}

void ShownBuffs::remove(int buffId) {
    // For an unknown id find() gives null, which matches no entry, so nothing is erased.
    std::erase(_buffs, find(buffId));
}
