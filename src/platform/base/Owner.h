// Lifetimes: what owns deferred callbacks, and handles that notice when their object has gone.
#pragma once

#include <concepts>
#include <cstdint>
#include <memory>

#include "platform/base/Ptr.h"

/// A base or a member. Callbacks made for an owner end with it. A copy is a new owner. Logic thread only.
class Owner {
public:
    struct State {
        bool alive = true;
        std::uint32_t generation = 0;
    };

    Owner() = default;
    Owner(const Owner&) {}
    Owner& operator=(const Owner&) { return *this; }
    ~Owner();

    /// Ends the callbacks made so far. Later ones work, and weak handles stay.
    void dropCallbacks();
    /// Ends all callbacks and weak handles now, for an object that is freed later.
    void retire();
    bool isRetired() const { return _state && !_state->alive; }

    const std::shared_ptr<State>& lifeState() const;

private:
    mutable std::shared_ptr<State> _state;
};

/// Tells whether the callbacks that an owner had when this was taken may still run.
class Lifetime {
public:
    Lifetime() = default;
    Lifetime(const Owner& owner);

    bool isAlive() const { return _state && _state->alive && _state->generation == _generation; }
    bool hasSameOwner(const Lifetime& other) const { return _state == other._state; }
    bool belongsTo(const Owner& owner) const { return _state == owner.lifeState(); }

private:
    std::shared_ptr<const Owner::State> _state;
    std::uint32_t _generation = 0;
};

/// A checked pointer to an Owner that is empty once the object is retired or destroyed.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    Weak(T* object) : _object(object), _state(object ? object->lifeState() : nullptr) {}
    template <class U>
        requires std::convertible_to<U*, T*>
    Weak(Ptr<U> object) : Weak(object.get()) {}
    template <class U>
        requires std::convertible_to<U*, T*>
    Weak(const Weak<U>& other) : Weak(other.get()) {}

    T* get() const { return _state && _state->alive ? _object : nullptr; }
    T* operator->() const { return Ptr<T>(get()).operator->(); }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return get() != nullptr; }
    template <class U>
        requires std::convertible_to<T*, U*>
    operator Ptr<U>() const {
        return get();
    }

    friend bool operator==(const Weak& a, const Weak& b) { return a.get() == b.get(); }

private:
    T* _object = nullptr;
    std::shared_ptr<const Owner::State> _state;
};
