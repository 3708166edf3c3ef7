// The dispatcher of the whole game, through which features tell each other what has changed.
#pragma once

#include "core/base/EventDispatcher.h"

class EventBus final : public EventDispatcher {
public:
    static EventBus& get();

    /// For a caller that times the dispatch under a name of its own.
    template <class E>
    void dispatchWithoutProfiling(const E& event) {
        EventDispatcher::dispatch(TYPE_ID<E>, &event);
    }

private:
    void dispatch(TypeId type, const void* event) override;
};

template <class E>
void fireGlobalEvent(const E& event) {
    EventBus::get().dispatchEvent(event);
}

/// The part of a controller or a view that listens on the bus.
class GlobalEventListener : public Owner {
public:
    GlobalEventListener() = default;
    GlobalEventListener(const GlobalEventListener&) = delete;
    GlobalEventListener& operator=(const GlobalEventListener&) = delete;
    virtual ~GlobalEventListener() = default;

protected:
    /// Where the listeners are added.
    virtual void addAllGlobalEventHandler() {}

    /// `addGlobalEventHandler(&BagView::onItemAdded)`: the method's parameter selects the event.
    template <class Class, class E>
    void addGlobalEventHandler(void (Class::*method)(const E&)) {
        EventBus::get().addEventListener(static_cast<Class*>(this), method);
    }
    /// `addGlobalEventHandler<Event::UpdateGold, Event::UpdateCopper>(&BagView::refresh)`.
    template <class... Events, class Class, class Method>
        requires(sizeof...(Events) > 0)
    void addGlobalEventHandler(Method Class::* method) {
        (EventBus::get().addEventListener<Events>(static_cast<Class*>(this), method), ...);
    }
    /// `addGlobalEventHandler<Event::UpdateGold>([this] { ... })`; the function may take the event.
    template <class... Events, class Function>
        requires std::is_class_v<Function>
    void addGlobalEventHandler(Function function) {
        static_assert(sizeof...(Events) > 0, "name the events");
        (EventBus::get().addEventListener<Events>(this, function), ...);
    }

    template <class Class, class E>
    void removeGlobalEventhandler(void (Class::*method)(const E&)) {
        EventBus::get().removeEventListener(static_cast<Class*>(this), method);
    }
    template <class E>
    void removeGlobalEventHandlerForID() {
        EventBus::get().removeEventListener<E>(this);
    }
    void removeAllGlobalEventHandler() { EventBus::get().removeEventListenersOf(this); }
};
