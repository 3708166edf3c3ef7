// One buff on an actor.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/base/Ptr.h"
#include "protocol/ActorRecords.h"

class BuffVo {
public:
    explicit BuffVo(const BuffRecord& record) { initByData(record); }

    void initByData(const BuffRecord& record);

    int getBuffLevel() const;
    Ptr<const AttrEntry> getAttChangeValue(int attrType) const;
    /// How much damage it takes off.
    std::int64_t getHuduChangeValue() const;

    int buffId = 0;
    std::string attackerId;
    std::string victimId;
    /// The server time at which it ends.
    std::int64_t activeTime = 0;
    std::vector<AttrEntry> valueList;
};
