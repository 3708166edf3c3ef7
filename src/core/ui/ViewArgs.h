// The arguments of a window that is opened by name, and their way to the parameters of its `active`.
#pragma once

#include <any>
#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

/// A number fits any parameter of a number or enum type, a text a `std::string`, anything else only its own type.
class ViewArg {
public:
    /// Absent: the parameter gets its type's empty value.
    ViewArg() = default;
    ViewArg(std::nullopt_t) {}
    ViewArg(const char* text) : _value(std::string(text)) {}

    template <class T>
    ViewArg(const std::optional<T>& value) : ViewArg(value ? ViewArg(*value) : ViewArg()) {}

    template <class T>
        requires(!std::is_same_v<T, ViewArg>)
    ViewArg(T value) {
        if constexpr (std::is_floating_point_v<T>) {
            _value = static_cast<double>(value);
        } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
            _value = static_cast<std::int64_t>(value);
        } else {
            _value = std::move(value);
        }
    }

    explicit operator bool() const { return _value.has_value(); }

    /// Throws when the argument does not fit the type.
    template <class T>
    T as() const {
        return convert(std::type_identity<T>());
    }

private:
    ViewArg convert(std::type_identity<ViewArg>) const { return *this; }

    template <class T>
    std::optional<T> convert(std::type_identity<std::optional<T>>) const {
        return *this ? std::optional<T>(as<T>()) : std::nullopt;
    }

    template <class T>
    T convert(std::type_identity<T>) const {
        if constexpr (std::is_default_constructible_v<T>) {
            if (!*this) return T();
        }
        if constexpr (std::is_floating_point_v<T>) {
            return static_cast<T>(asReal());
        } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
            return static_cast<T>(asWhole());
        } else {
            const T* const value = std::any_cast<T>(&_value);
            if (!value) refuse(typeid(T));
            return *value;
        }
    }

    double asReal() const;
    std::int64_t asWhole() const;
    [[noreturn]] void refuse(const std::type_info& wanted) const;

    std::any _value;
};

using ViewArgs = std::vector<ViewArg>;

/// Absent beyond the list's end. Counts from 0.
const ViewArg& viewArgAt(const ViewArgs& args, std::size_t index);
