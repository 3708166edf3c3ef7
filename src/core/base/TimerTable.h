// Timers by id, which may be added and removed while they are being called.
#pragma once

#include <map>
#include <memory>

#include "core/Timer.h"

/// An entry has a `callback`, and leaves the table when that has ended.
template <class Entry>
class TimerTable {
public:
    TimerId add(TimerId id, Entry entry) {
        _entries.emplace(id, std::make_shared<Entry>(std::move(entry)));
        return id;
    }
    void remove(TimerId id) { _entries.erase(id); }
    void clear() { _entries.clear(); }

    /// Calls `visitor(id, entry)` in the order added, up to an id.
    template <class Visitor>
    void visitUpTo(TimerId lastId, Visitor visitor) {
        for (auto next = _entries.begin(); next != _entries.end() && next->first <= lastId;) {
            const TimerId id = next->first;
            const auto entry = next->second;
            if (entry->callback) {
                visitor(id, *entry);
            } else {
                remove(id);
            }
            next = _entries.upper_bound(id);
        }
    }

private:
    std::map<TimerId, std::shared_ptr<Entry>> _entries;
};
