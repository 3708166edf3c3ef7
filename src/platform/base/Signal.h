// A list of owned callbacks that are called in the order added.
#pragma once

#include <memory>
#include <vector>

#include "platform/base/Callback.h"

/// Ends one subscription early. Dropping the handle leaves the subscription in place.
class Connection {
public:
    struct State {
        bool connected = true;
    };

    Connection() = default;
    explicit Connection(std::weak_ptr<State> state) : _state(std::move(state)) {}

    void disconnect() {
        if (const auto state = _state.lock()) state->connected = false;
    }
    bool isConnected() const {
        const auto state = _state.lock();
        return state && state->connected;
    }

private:
    std::weak_ptr<State> _state;
};

/// A listener may connect, disconnect, emit again or destroy the signal. One added during an emit waits for the next.
template <class... Args>
class Signal {
public:
    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;
    ~Signal() { clear(); }

    Connection connect(Callback<void(Args...)> callback) {
        std::erase_if(_slots, [](const auto& slot) { return !slot->connected || !slot->callback; });
        const auto& slot = _slots.emplace_back(std::make_shared<Slot>());
        slot->callback = std::move(callback);
        return Connection(slot);
    }

    void emit(Args... args) const {
        if (_slots.empty()) return;
        const auto slots = _slots;
        for (const auto& slot : slots) {
            if (slot->connected) slot->callback(args...);
        }
    }

    void clear() {
        for (const auto& slot : _slots) slot->connected = false;
        _slots.clear();
    }

private:
    struct Slot : Connection::State {
        Callback<void(Args...)> callback;
    };

    std::vector<std::shared_ptr<Slot>> _slots;
};
