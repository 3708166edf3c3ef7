// The buffs of the main player or its pet that have an icon, in the order of their arrival.
#pragma once

#include <vector>

#include "platform/base/Ptr.h"

class BuffVo;
struct BuffRecord;

class ShownBuffs {
public:
    using List = std::vector<Shared<BuffVo>>;

    const List& list() const { return _buffs; }
    /// Those for the special icon row.
    List special() const;
    Shared<BuffVo> find(int buffId) const;

    void replaceAll(const std::vector<BuffRecord>& records);
    /// Refreshes a known buff in place. Empty for a buff that is not shown.
    Shared<BuffVo> add(const BuffRecord& record);
    /// Empty for a buff that is not in the list.
    Shared<BuffVo> update(const BuffRecord& record);
    void remove(int buffId);

private:
    List _buffs;
};
