/*
 * Finds the running game's objects by type, in one map for adopted objects and those owned
 * elsewhere. Adopted ones are also listed in order, to be destroyed in reverse.
 */
#include "core/base/RunObjects.h"

#include <fmt/core.h>

#include "core/GameMode.h"
#include "core/base/PerRun.h"
#include "platform/base/Guard.h"

void* RunObjects::find(TypeId type) const {
    const auto found = _byType.find(type);
    return found == _byType.end() ? nullptr : found->second;
}

void RunObjects::adopt(TypeId type, void* object, void (*destroy)(void*)) {
    _adopted.push_back({type, {object, destroy}});
    publish(type, object);
}

void RunObjects::destroyAdopted() {
    // Taking one at a time also covers objects adopted by a destructor along the way.
    while (!_adopted.empty()) {
        Adopted last = std::move(_adopted.back());
        _adopted.pop_back();
        // Destroyed before it is withdrawn, so its destructor can still look it up.
        last.object.reset();
        withdraw(last.type);
    }
}

void* findRunObject(TypeId type) {
    return game().runObjects().find(type);
}

void* getRunObject(TypeId type) {
    void* object = findRunObject(type);
    if (!object) fail(fmt::format("{} has not been started", type->name()));
    return object;
}

void* adoptRunObject(TypeId type, void* object, void (*destroy)(void*)) {
    game().runObjects().adopt(type, object, destroy);
    return object;
}
