// Collects the events of one type that go over the bus while it lives.
#pragma once

#include <vector>

#include "core/base/EventBus.h"

template <class E>
struct Heard : Owner, std::vector<E> {
    Heard() {
        EventBus::get().addEventListener<E>(this, [this](const E& event) { this->push_back(event); });
    }
};
