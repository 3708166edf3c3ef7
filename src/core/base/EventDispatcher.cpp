#include "core/base/EventDispatcher.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

struct EventDispatcher::Listeners {
    struct Entry {
        EventHandler handler;
        bool isRemoved = false;

        bool isListening() const { return !isRemoved && handler.isAlive(); }
    };
    // Entries are only flagged while a dispatch walks their list, and swept out later.
    struct List : std::vector<std::unique_ptr<Entry>> {
        /// How many dispatches walk the list now.
        int walkers = 0;
    };

    struct DispatchScope {
        DispatchScope(Listeners& all, List& walked) : listeners(all), list(walked) {
            ++listeners.dispatchDepth;
            ++list.walkers;
        }
        ~DispatchScope() {
            --listeners.dispatchDepth;
            --list.walkers;
        }

        Listeners& listeners;
        List& list;
    };

    /// The event's list with the pending removals applied; null when it never had a listener. A list that no dispatch
    /// walks loses its ended entries, also during the dispatch of another event: listeners replaced there (as at each
    /// entry into a scene) would otherwise pile up in the lists of events that seldom come.
    List* settled(TypeId type) {
        for (Entry* entry : pendingRemovals) entry->isRemoved = true;
        pendingRemovals.clear();
        const auto found = byEvent.find(type);
        if (found == byEvent.end()) return nullptr;
        List& list = found->second;
        if (list.walkers == 0) std::erase_if(list, [](const auto& entry) { return !entry->isListening(); });
        return &list;
    }

    template <class Test>
    void removeIf(const List& list, Test test) {
        for (const auto& entry : list) {
            if (!test(entry->handler)) continue;
            if (dispatchDepth > 0) {
                pendingRemovals.push_back(entry.get());
            } else {
                entry->isRemoved = true;
            }
        }
    }

    std::unordered_map<TypeId, List> byEvent;
    std::vector<Entry*> pendingRemovals;
    int dispatchDepth = 0;
};

EventDispatcher::~EventDispatcher() {
    removeAllEventListener();
}

void EventDispatcher::add(TypeId type, EventHandler handler) {
    if (!_listeners) _listeners = std::make_shared<Listeners>();
    _listeners->settled(type);
    auto& list = _listeners->byEvent[type];
    const auto isSame = [&](const auto& entry) { return entry->isListening() && entry->handler.isSameAs(handler); };
    if (std::ranges::any_of(list, isSame)) return;
    list.push_back(std::make_unique<Listeners::Entry>(Listeners::Entry{std::move(handler)}));
}

void EventDispatcher::remove(TypeId type, const EventHandler& handler) {
    if (!_listeners) return;
    _listeners->removeIf(_listeners->byEvent[type], [&](const EventHandler& added) { return added.isSameAs(handler); });
}

void EventDispatcher::removeOwnedBy(TypeId type, const Owner& owner) {
    if (!_listeners) return;
    for (const auto& [event, list] : _listeners->byEvent) {
        if (type && type != event) continue;
        _listeners->removeIf(list, [&](const EventHandler& added) { return added.belongsTo(owner); });
    }
}

void EventDispatcher::removeAllEventListener() {
    if (!_listeners) return;
    for (const auto& [event, list] : _listeners->byEvent) {
        for (const auto& entry : list) entry->isRemoved = true;
    }
    _listeners.reset();
}

bool EventDispatcher::has(TypeId type, const Owner& owner) {
    const auto* list = _listeners ? _listeners->settled(type) : nullptr;
    const auto isOwned = [&](const auto& entry) { return entry->isListening() && entry->handler.belongsTo(owner); };
    return list && std::ranges::any_of(*list, isOwned);
}

void EventDispatcher::dispatch(TypeId type, const void* event) {
    const auto listeners = _listeners;
    auto* list = listeners ? listeners->settled(type) : nullptr;
    if (!list) return;
    const Listeners::DispatchScope scope(*listeners, *list);
    for (std::size_t i = 0, count = list->size(); i < count; ++i) {
        const auto& entry = *(*list)[i];
        if (entry.isListening()) entry.handler(event);
    }
}
