// One listener of an event: an owner with a method or a function, its types erased.
#pragma once

#include <array>
#include <functional>
#include <type_traits>

#include "platform/base/Owner.h"

// Binds an owner to a method or a function, so that listeners of different types fit in one list
// and are called with a plain pointer to the event. `of` chooses the form at compile time: the
// method's bytes with a matching `callMethod`, or a wrapped function. Nothing checks the pointer,
// so the event passed must be of the type given to `of`. The call does not test the owner's
// lifetime either, so callers ask `isAlive` first.
class EventHandler {
public:
    /// The handler takes the event or nothing.
    template <class E, class Object, class Handler>
    static EventHandler of(Object* owner, Handler handler) {
        EventHandler made(*owner);
        if constexpr (std::is_member_function_pointer_v<Handler>) {
            static_assert(sizeof handler == sizeof(MethodBytes));
            made._object = owner;
            // Kept as bytes, methods of different classes can share one field and be compared.
            __builtin_memcpy(&made._method, &handler, sizeof handler);
            made._callMethod = &callMethod<E, Object, Handler>;
        } else if constexpr (std::is_invocable_v<Handler&, const E&>) {
            made._function = [handler](const void* event) mutable { handler(*static_cast<const E*>(event)); };
        } else {
            made._function = [handler](const void*) mutable { handler(); };
        }
        return made;
    }

    void operator()(const void* event) const { _callMethod ? _callMethod(*this, event) : _function(event); }

    bool isAlive() const { return _lifetime.isAlive(); }
    bool belongsTo(const Owner& owner) const { return _owner == &owner; }
    /// One method of one object. Two functions are never the same.
    bool isSameAs(const EventHandler& other) const {
        return _callMethod && other._callMethod && _owner == other._owner && _method == other._method;
    }

private:
    using MethodBytes = std::array<char, sizeof(void (Owner::*)())>;

    explicit EventHandler(const Owner& owner) : _owner(&owner), _lifetime(owner) {}

    template <class E, class Object, class Method>
    static void callMethod(const EventHandler& self, [[maybe_unused]] const void* event) {
        // `Method` is the type that `of` copied from, so the bytes give back the same pointer.
        Method method;
        __builtin_memcpy(&method, &self._method, sizeof method);
        auto* object = static_cast<Object*>(self._object);
        if constexpr (std::is_invocable_v<Method, Object*, const E&>) {
            (object->*method)(*static_cast<const E*>(event));
        } else {
            (object->*method)();
        }
    }

    const Owner* _owner;
    Lifetime _lifetime;
    // Kept apart from `_owner`, because the `Owner` base may lie at another address within the
    // object.
    void* _object = nullptr;
    MethodBytes _method{};
    void (*_callMethod)(const EventHandler&, const void*) = nullptr;
    std::function<void(const void*)> _function;
};
