/*
 * A ring of slots indexed by id modulo the capacity, where each new link overwrites the oldest
 * once all are used.
 */
#include "zelgame/sociality/codec/LinkStore.h"

namespace {

std::size_t slotOf(std::int64_t id) {
    return static_cast<std::size_t>(id % SocialityDefine::MAX_LINK_DATA_NUM);
}

}  // namespace

std::int64_t LinkStore::setLinkData(Item item) {
    const std::int64_t id = ++_lastId;
    _entries.at(slotOf(id)) = {id, std::move(item)};
    return id;
}

Item LinkStore::find(std::int64_t id) const {
    if (id <= 0) return {};
    const Entry& entry = _entries.at(slotOf(id));
    return entry.id == id ? entry.item : Item{};
}

// _lastId runs on, so a link made before the clear can't match an item stored later.
void LinkStore::clear() {
    _entries = {};
}
