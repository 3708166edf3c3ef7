/*
 * Takes over a buff record and looks up its level and damage reduction in the attribute list.
 */
#include "zelgame/scene/model/vo/BuffVo.h"

#include "zelgame/global/AttributeConsts.h"

void BuffVo::initByData(const BuffRecord& record) {
    buffId = record.buff_id;
    attackerId = record.attacker_id;
    victimId = record.target_id;
    activeTime = record.time;
    valueList = record.attrs;
}

// Without a level entry the buff counts as level 1.
int BuffVo::getBuffLevel() const {
    const auto level = getAttChangeValue(AttributeConsts::UPDATE_BUFF_VALUE_ADD);
    return level ? static_cast<int>(level->value) : 1;
}

// The first match wins. The pointer leads into valueList, so it must not be kept across
// initByData.
Ptr<const AttrEntry> BuffVo::getAttChangeValue(int attrType) const {
    for (const AttrEntry& entry : valueList) {
        if (entry.type == attrType) return &entry;
    }
    return nullptr;
}

std::int64_t BuffVo::getHuduChangeValue() const {
    const auto reduction = getAttChangeValue(AttributeConsts::UPDATE_REDUCE_DAMAGE);
    return reduction ? reduction->value : 0;
}
