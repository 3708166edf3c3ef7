/*
 * Reaches the bus through the running game and times each `dispatchEvent` under its event type's
 * name.
 */
#include "core/base/EventBus.h"

#include "core/GameMode.h"
#include "core/ProfileScope.h"

EventBus& EventBus::get() {
    return game().eventBus();
}

void EventBus::dispatch(TypeId type, const void* event) {
    const ProfileScope scope("GlobalEvent : ", type->name());
    EventDispatcher::dispatch(type, event);
}
