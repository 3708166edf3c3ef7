/*
 * Owners and their handles share a State, made on first demand, that outlives the owner while a
 * handle holds it.
 */
#include "platform/base/Owner.h"

Owner::~Owner() {
    if (_state) _state->alive = false;
}

void Owner::dropCallbacks() {
    if (_state) ++_state->generation;
}

void Owner::retire() {
    // Creates the state if needed, so that isRetired holds even when no handle was ever taken.
    lifeState()->alive = false;
}

const std::shared_ptr<Owner::State>& Owner::lifeState() const {
    if (!_state) _state = std::make_shared<State>();
    return _state;
}

Lifetime::Lifetime(const Owner& owner) : _state(owner.lifeState()), _generation(_state->generation) {}
