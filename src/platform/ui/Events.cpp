/*
 * Looks up and removes the signals of an event set by event name, comparing text.
 */
#include "platform/ui/Events.h"

namespace zel {

void EventSet::clear(std::string_view name) {
    std::erase_if(_signals, [&](const NamedSignal& entry) { return entry.name == name; });
}

void EventSet::clearAllBut(std::string_view name) {
    std::erase_if(_signals, [&](const NamedSignal& entry) { return entry.name != name; });
}

// The type is erased here; callers cast back by the event's payload.
void* EventSet::find(std::string_view name) const {
    for (const auto& entry : _signals) {
        if (entry.name == name) return entry.signal.get();
    }
    return nullptr;
}

}  // namespace zel
