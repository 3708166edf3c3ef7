// Reads the fields of one encoded message. Only generated code uses it; malformed bytes throw a protozero::exception.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <protozero/pbf_reader.hpp>

namespace ZV {

/// A field whose wire type does not fit its member is skipped like an unknown one, as stock decoders do.
class Reader {
public:
    static constexpr int MOST_NESTING = 32;

    explicit Reader(std::string_view bytes, int depth = 0) : _in(bytes.data(), bytes.size()), _depth(depth) {}

    bool next() { return _in.next(); }
    std::uint32_t field() const { return _in.tag(); }
    void skip() { _in.skip(); }

    template <class T>
    void read(T& value) {
        if (!isWireTypeOf<T>()) return skip();
        take(value);
    }

    template <class T>
    void read(std::optional<T>& value) {
        if (!isWireTypeOf<T>()) return skip();
        take(value ? *value : value.emplace());
    }

    template <class T>
    void read(std::vector<T>& list) {
        if constexpr (std::is_class_v<T>) {
            if (!isWireTypeOf<T>()) return skip();
            if (list.empty()) list.reserve(countRun());
            take(list.emplace_back());
        } else if (_in.wire_type() == WireType::length_delimited) {
            takePacked(list);
        } else if (isWireTypeOf<T>()) {
            list.push_back(takeNumber<T>());
        } else {
            skip();
        }
    }

    /// Unlike a text, bytes are kept as they come.
    void readBytes(std::string& bytes);

private:
    using WireType = protozero::pbf_wire_type;
    struct TooDeep : protozero::exception {};

    template <class T>
    bool isWireTypeOf() const {
        if constexpr (std::is_class_v<T>) return _in.wire_type() == WireType::length_delimited;
        if constexpr (std::is_same_v<T, double>) return _in.wire_type() == WireType::fixed64;
        return _in.wire_type() == WireType::varint;
    }

    template <class T>
    T takeNumber() {
        if constexpr (std::is_same_v<T, double>) {
            return _in.get_double();
        } else {
            return static_cast<T>(_in.get_uint64());
        }
    }

    template <class T>
    void take(T& value) {
        if constexpr (std::is_class_v<T>) {
            if (_depth >= MOST_NESTING) throw TooDeep{};
            const protozero::data_view bytes = _in.get_view();
            Reader inner({bytes.data(), bytes.size()}, _depth + 1);
            decodeFields(inner, value);
        } else {
            value = takeNumber<T>();
        }
    }
    void take(std::string& text);

    template <class T>
    void takePacked(std::vector<T>& list) {
        const auto append = [&list](const auto& numbers) {
            if (list.empty()) list.reserve(numbers.size());
            for (const auto number : numbers) list.push_back(static_cast<T>(number));
        };
        if constexpr (std::is_same_v<T, double>) {
            append(_in.get_packed_double());
        } else {
            append(_in.get_packed_uint64());
        }
    }

    /// How many times the current field stands in a row from here, so that its list is allocated once.
    std::size_t countRun() const;

    protozero::pbf_reader _in;
    int _depth;
};

}  // namespace ZV
