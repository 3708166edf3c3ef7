// A source of events. An event is a struct in namespace Event, and a listener's parameter type selects it.
#pragma once

#include <memory>

#include "core/base/EventHandler.h"
#include "core/base/TypeId.h"
#include "platform/base/Owner.h"

/// Listeners run in the order added and end with their owner. One added during a dispatch waits for the next. A
/// removal during a dispatch takes effect at the next add, dispatch or query. An exception ends the dispatch.
class EventDispatcher : public Owner {
public:
    EventDispatcher() = default;
    /// A copy starts without listeners, and an assignment keeps its own.
    EventDispatcher(const EventDispatcher&) : Owner() {}
    EventDispatcher& operator=(const EventDispatcher&) { return *this; }
    virtual ~EventDispatcher();

    /// `addEventListener(this, &Bar::onHpChange)`. Adding one method of one object again changes nothing.
    template <class Object, class Class, class E>
    void addEventListener(Object* owner, void (Class::*method)(const E&)) {
        add(TYPE_ID<E>, EventHandler::of<E>(owner, method));
    }
    /// `addEventListener<Event::HpChange>(this, &Bar::refresh)`, for a function or a method that takes no event.
    template <class E, class Object, class Handler>
    void addEventListener(Object* owner, Handler handler) {
        add(TYPE_ID<E>, EventHandler::of<E>(owner, handler));
    }

    template <class Object, class Class, class E>
    void removeEventListener(Object* owner, void (Class::*method)(const E&)) {
        remove(TYPE_ID<E>, EventHandler::of<E>(owner, method));
    }
    template <class E, class Object, class Method>
    void removeEventListener(Object* owner, Method method) {
        remove(TYPE_ID<E>, EventHandler::of<E>(owner, method));
    }
    /// All that the owner added for the event.
    template <class E>
    void removeEventListener(const Owner* owner) {
        removeOwnedBy(TYPE_ID<E>, *owner);
    }
    void removeEventListenersOf(const Owner* owner) { removeOwnedBy(nullptr, *owner); }
    void removeAllEventListener();

    template <class E>
    bool hasEventListener(const Owner* owner) {
        return has(TYPE_ID<E>, *owner);
    }

    template <class E>
    void dispatchEvent(const E& event) {
        dispatch(TYPE_ID<E>, &event);
    }

protected:
    virtual void dispatch(TypeId type, const void* event);

private:
    struct Listeners;

    void add(TypeId type, EventHandler handler);
    void remove(TypeId type, const EventHandler& handler);
    /// Without a type, for every event.
    void removeOwnedBy(TypeId type, const Owner& owner);
    bool has(TypeId type, const Owner& owner);

    // Shared with a running dispatch, since a listener may destroy the dispatcher.
    std::shared_ptr<Listeners> _listeners;
};
