// The directory behind `PerRun`, `Controller::get` and `getModel`.
#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "core/base/TypeId.h"

class RunObjects {
public:
    ~RunObjects() { destroyAdopted(); }

    void* find(TypeId type) const;
    /// Lists an object that someone else owns.
    void publish(TypeId type, void* object) { _byType[type] = object; }
    void withdraw(TypeId type) { _byType.erase(type); }

    void adopt(TypeId type, void* object, void (*destroy)(void*));
    /// The newest first, since it may use the older ones.
    void destroyAdopted();

private:
    struct Adopted {
        TypeId type;
        std::unique_ptr<void, void (*)(void*)> object;
    };

    std::unordered_map<TypeId, void*> _byType;
    std::vector<Adopted> _adopted;
};
