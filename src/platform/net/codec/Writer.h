// Writes the fields of one message in the Protocol Buffers encoding, for generated code and the table bake.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace ZV {

class Writer {
public:
    /// Leaves out a value that is 0 or empty, which is what a reader assumes of a missing field.
    template <class T>
    void write(std::uint32_t field, const T& value) {
        if constexpr (std::is_scalar_v<T> || std::is_same_v<T, std::string>) {
            if (value == T{}) return;
        }
        put(field, value);
    }

    template <class T>
    void write(std::uint32_t field, const std::optional<T>& value) {
        if (value) put(field, *value);
    }

    template <class T>
    void write(std::uint32_t field, const std::vector<T>& list) {
        if constexpr (std::is_class_v<T>) {
            for (const T& element : list) put(field, element);
        } else if (!list.empty()) {
            Writer packed;
            for (const T number : list) packed.appendNumber(number);
            putBytes(field, packed._bytes);
        }
    }

    /// Writes the field even when it is empty.
    void putBytes(std::uint32_t field, std::string_view bytes);

    std::string take() { return std::exchange(_bytes, {}); }

private:
    template <class T>
    void put(std::uint32_t field, const T& value) {
        if constexpr (std::is_same_v<T, std::string>) {
            putBytes(field, value);
        } else if constexpr (std::is_class_v<T>) {
            Writer inner;
            encodeFields(inner, value);
            putBytes(field, inner._bytes);
        } else if constexpr (std::is_same_v<T, double>) {
            putDouble(field, value);
        } else {
            putInteger(field, static_cast<std::uint64_t>(value));
        }
    }

    template <class T>
    void appendNumber(T value) {
        appendVarint(static_cast<std::uint64_t>(value));
    }
    void putInteger(std::uint32_t field, std::uint64_t value);
    void putDouble(std::uint32_t field, double value);
    void appendNumber(double value);
    void appendVarint(std::uint64_t value);

    std::string _bytes;
};

}  // namespace ZV
