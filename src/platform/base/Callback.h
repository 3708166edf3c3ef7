// A function with an owner: once the owner has gone, calling it does nothing.
#pragma once

#include <functional>
#include <type_traits>
#include <utility>

#include "platform/base/Owner.h"

template <class Signature = void()>
class Callback;

/// Written at the call as `{this, [this] { ... }}` or `{this, &Class::method}`. The function may leave out all of
/// the arguments. A callback that is empty or has ended gives a value-initialised result.
template <class Result, class... Args>
class Callback<Result(Args...)> {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class Function>
    Callback(const Owner& owner, Function function) : _lifetime(owner), _function(adapt(std::move(function))) {}

    template <std::derived_from<Owner> Object, class Function>
    Callback(Object* owner, Function function) : _lifetime(*owner) {
        if constexpr (!std::is_member_function_pointer_v<Function>) {
            _function = adapt(std::move(function));
        } else if constexpr (std::is_invocable_v<Function, Object*, Args...>) {
            _function = [owner, function](Args... args) {
                return Result((owner->*function)(std::forward<Args>(args)...));
            };
        } else {
            _function = [owner, function](Args...) { return Result((owner->*function)()); };
        }
    }

    /// True when a call would reach the function.
    explicit operator bool() const { return _lifetime.isAlive() && _function; }
    const Lifetime& lifetime() const { return _lifetime; }

    Result operator()(Args... args) const {
        if (!*this) return Result();
        return _function(std::forward<Args>(args)...);
    }

    /// Empties this callback and returns what it held: for one that runs once, or may be replaced while it runs.
    [[nodiscard]] Callback take() { return std::exchange(*this, {}); }

private:
    template <class Function>
    static auto adapt(Function function) {
        if constexpr (std::is_invocable_v<Function&, Args...>) {
            return function;
        } else {
            return [function = std::move(function)](Args...) mutable { return function(); };
        }
    }

    Lifetime _lifetime;
    std::function<Result(Args...)> _function;
};
