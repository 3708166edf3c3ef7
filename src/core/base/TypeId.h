// Identifies and names a type that only needs to be declared, so that lookups by type cost no includes.
#pragma once

#include <string_view>

struct TypeRecord {
    /// The compiler's signature of a function that was given the type.
    const char* signature;

    /// Without its namespaces.
    std::string_view name() const;
};

using TypeId = const TypeRecord*;

template <class T>
constexpr const char* signatureWith() {
    return __PRETTY_FUNCTION__;
}

template <class T>
inline constexpr TypeRecord TYPE_RECORD{signatureWith<T>()};

template <class T>
inline constexpr TypeId TYPE_ID = &TYPE_RECORD<T>;
