// Reads the game's tuning values. "params/<feature>.h" names each and gives its type.
#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Numbers.h"
#include "protocol/ProtocolType.h"
#include "schema/system_param.h"

/// A key of `system_param` whose value is a T.
template <class T>
struct SystemParam {
    int id;

    /// A parameter of the same type further on, for those that stand in a run.
    constexpr SystemParam operator+(int offset) const { return {id + offset}; }
};

/// A field of a parameter that is a record; empty when it has no such field.
Ptr<const ParamValue> findField(const ParamValue& record, std::string_view name);

namespace ConfigManager {
namespace detail {

/// Logs an error when there is none.
Ptr<const ParamValue> findParam(int id);

void convert(const ParamValue& value, RewardRecord& reward);

template <class T>
void convert(const ParamValue& value, T& result) {
    if constexpr (std::integral<T>) {
        result = toInt<T>(value.number);
    } else if constexpr (std::same_as<T, double>) {
        result = value.number;
    } else if constexpr (std::same_as<T, std::string>) {
        result = value.text;
    } else if constexpr (std::same_as<T, ParamValue>) {
        result = value;
    } else {
        for (const ParamValue& element : value.list) convert(element, result.emplace_back());
    }
}

}  // namespace detail

/// The value under a key that is computed or comes from data. A missing row is logged and gives nothing.
template <class T = int>
std::optional<T> getSystemParam(int id) {
    const Ptr<const ParamValue> value = detail::findParam(id);
    if (!value) return std::nullopt;
    T result{};
    detail::convert(*value, result);
    return result;
}

/// A missing row is logged and gives 0 or an empty value.
template <class T>
T getSystemParam(SystemParam<T> parameter) {
    return getSystemParam<T>(parameter.id).value_or(T{});
}

}  // namespace ConfigManager
