/*
 * Holds states that can run side by side, each with its own phase. start makes a stopped one
 * Pending and enters it, update promotes it to Running and steps it, and each way of stopping goes
 * through leave. Stopped entries stay in the map, so a state may stop itself while update
 * iterates.
 */
#include "zelgame/scene/components/base/ParallelStatesComponent.h"

#include <string>

#include "platform/base/Guard.h"

void ParallelStatesComponent::addState(ParallelStates id, std::unique_ptr<ParallelState> state) {
    if (!_entries.try_emplace(id, Entry{std::move(state)}).second) {
        fail("StateMachine:AddState State Already Exist" + std::to_string(static_cast<int>(id)));
    }
}

void ParallelStatesComponent::start(ParallelStates id) {
    const auto entry = findIn(_entries, id);
    if (!entry || entry->phase != Phase::Stopped) return;
    entry->phase = Phase::Pending;
    entry->state->onEnter();
}

void ParallelStatesComponent::stop(ParallelStates id) {
    if (const auto entry = findIn(_entries, id)) leave(*entry);
}

void ParallelStatesComponent::stopByState(const ParallelState& state) {
    for (auto& [id, entry] : _entries) {
        if (entry.state.get() == &state) leave(entry);
    }
}

bool ParallelStatesComponent::isRunning(ParallelStates id) const {
    const auto entry = findIn(_entries, id);
    return entry && entry->phase != Phase::Stopped;
}

void ParallelStatesComponent::update(double dt) {
    // Promotion is a pass of its own: a state started by another's onUpdate stays Pending until
    // the next update, wherever it sorts in the map.
    for (auto& [id, entry] : _entries) {
        if (entry.phase == Phase::Pending) entry.phase = Phase::Running;
    }
    for (auto& [id, entry] : _entries) {
        if (entry.phase == Phase::Running) entry.state->onUpdate(dt);
    }
}

void ParallelStatesComponent::destroy() {
    for (auto& [id, entry] : _entries) leave(entry);
    for (auto& [id, entry] : _entries) entry.state->retire();
}

void ParallelStatesComponent::leave(Entry& entry) {
    // The phase changes before onLeave runs, so a stop issued from inside it finds Stopped and
    // cannot leave twice.
    if (std::exchange(entry.phase, Phase::Stopped) != Phase::Stopped) entry.state->onLeave();
}
