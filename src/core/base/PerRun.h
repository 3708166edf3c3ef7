// Objects of which a run of the game has one, found by their type.
#pragma once

#include "core/base/TypeId.h"

/// Null when the running game has no such object.
void* findRunObject(TypeId type);
/// Throws when it has none.
void* getRunObject(TypeId type);
/// Hands an object to the running game, which destroys it when the run ends.
void* adoptRunObject(TypeId type, void* object, void (*destroy)(void*));

/// The base of a record or helper that is made on first use and ends with the run: `class GameData : public
/// PerRun<GameData>` is reached as `GameData::get()`. It stands in for a global variable.
template <class Self>
class PerRun {
public:
    static Self& get() {
        void* object = findRunObject(TYPE_ID<Self>);
        if (!object) {
            object = adoptRunObject(TYPE_ID<Self>, new Self(), [](void* made) { delete static_cast<Self*>(made); });
        }
        return *static_cast<Self*>(object);
    }
};
