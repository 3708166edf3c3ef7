// A pointer to something that may be absent. Using an empty one throws instead of crashing.
#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <typeinfo>

[[noreturn]] void throwEmptyPointer(const std::type_info& pointerType);

/// Does not own, and does not notice when its object dies: keep a Weak for that.
template <class T>
class Ptr {
public:
    constexpr Ptr() = default;
    constexpr Ptr(std::nullptr_t) {}
    constexpr Ptr(T* object) : _object(object) {}
    template <class U>
        requires std::convertible_to<U*, T*>
    constexpr Ptr(Ptr<U> other) : _object(other.get()) {}
    template <class U>
        requires std::convertible_to<U*, T*>
    Ptr(const std::unique_ptr<U>& owner) : _object(owner.get()) {}
    template <class U>
        requires std::convertible_to<U*, T*>
    Ptr(const std::shared_ptr<U>& owner) : _object(owner.get()) {}

    T* operator->() const {
        if (!_object) throwEmptyPointer(typeid(T*));
        return _object;
    }
    T& operator*() const { return *operator->(); }
    constexpr T* get() const { return _object; }
    constexpr explicit operator bool() const { return _object != nullptr; }

    /// The same object as a derived type; empty when it is of another.
    template <class U>
    Ptr<U> as() const {
        return dynamic_cast<U*>(_object);
    }

    friend constexpr bool operator==(Ptr a, Ptr b) { return a._object == b._object; }

private:
    T* _object = nullptr;
};

/// A checked pointer that shares its object, for records that a model and its windows hold together.
template <class T>
class Shared {
public:
    Shared() = default;
    Shared(std::nullptr_t) {}
    template <class U>
        requires std::convertible_to<U*, T*>
    Shared(std::shared_ptr<U> object) : _object(std::move(object)) {}
    template <class U>
        requires std::convertible_to<U*, T*>
    Shared(const Shared<U>& other) : _object(other.shared()) {}

    T* operator->() const { return Ptr<T>(get()).operator->(); }
    T& operator*() const { return *operator->(); }
    T* get() const { return _object.get(); }
    const std::shared_ptr<T>& shared() const { return _object; }
    explicit operator bool() const { return _object != nullptr; }
    template <class U>
        requires std::convertible_to<T*, U*>
    operator Ptr<U>() const {
        return get();
    }

    template <class U>
    Shared<U> as() const {
        return std::dynamic_pointer_cast<U>(_object);
    }

    friend bool operator==(const Shared& a, const Shared& b) { return a._object == b._object; }

private:
    std::shared_ptr<T> _object;
};

template <class T, class... Args>
Shared<T> makeShared(Args&&... args) {
    return std::make_shared<T>(std::forward<Args>(args)...);
}

/// The value that a map holds under a key; empty when it holds none.
template <class Map, class Key>
auto findIn(Map& map, const Key& key) {
    const auto found = map.find(key);
    return Ptr{found == map.end() ? nullptr : std::addressof(found->second)};
}
