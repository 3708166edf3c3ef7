// Reads the fields of one encoded message. Only generated code uses it; malformed bytes throw a protozero::exception.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <protozero/exception.hpp>
#include <protozero/types.hpp>

namespace ZV {

/// A field whose wire type does not fit its member is skipped like an unknown one, as stock decoders do.
class Reader {
public:
    static constexpr int MOST_NESTING = 32;
    /// A varint holds seven bits a byte, and a byte with this bit set has another after it.
    static constexpr unsigned VARINT_MORE = 0x80;
    static constexpr int VARINT_BITS = 7;
    static constexpr std::ptrdiff_t MOST_VARINT_BYTES = 10;

    explicit Reader(std::string_view bytes, int depth = 0)
        : _at(bytes.data()), _end(bytes.data() + bytes.size()), _depth(depth) {}

    /// Checks nothing, unlike protozero's own reader: a bad key fits no member, and `skip` refuses it.
    bool next() {
        if (_at == _end) return false;
        _key = takeVarint();
        return true;
    }
    std::uint64_t field() const { return _key >> WIRE_TYPE_BITS; }
    void skip();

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
        } else if (wireType() == WireType::length_delimited) {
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
    static constexpr int WIRE_TYPE_BITS = 3;

    WireType wireType() const { return static_cast<WireType>(_key % (1 << WIRE_TYPE_BITS)); }
    /// Keys, small numbers and most lengths take one or two bytes, and are read here in line.
    std::uint64_t takeVarint() {
        const auto* bytes = reinterpret_cast<const unsigned char*>(_at);
        if (_at != _end && bytes[0] < VARINT_MORE) {
            _at += 1;
            return bytes[0];
        }
        if (_end - _at >= 2 && bytes[1] < VARINT_MORE) {
            _at += 2;
            return (bytes[0] - VARINT_MORE) | std::uint64_t{bytes[1]} << VARINT_BITS;
        }
        return takeLongVarint();
    }
    std::uint64_t takeLongVarint();
    double takeDouble();

    std::string_view takeBytes(std::uint64_t count) {
        if (count > static_cast<std::uint64_t>(_end - _at)) throw protozero::end_of_buffer_exception{};
        _at += count;
        return {_at - count, static_cast<std::size_t>(count)};
    }
    [[gnu::always_inline]] std::string_view takeDelimited() { return takeBytes(takeVarint()); }

    template <class T>
    bool isWireTypeOf() const {
        if constexpr (std::is_class_v<T>) return wireType() == WireType::length_delimited;
        if constexpr (std::is_same_v<T, double>) return wireType() == WireType::fixed64;
        return wireType() == WireType::varint;
    }

    template <class T>
    T takeNumber() {
        if constexpr (std::is_same_v<T, double>) {
            return takeDouble();
        } else {
            return static_cast<T>(takeVarint());
        }
    }

    template <class T>
    void take(T& value) {
        if constexpr (std::is_class_v<T>) {
            if (_depth >= MOST_NESTING) throw TooDeep{};
            Reader inner(takeDelimited(), _depth + 1);
            decodeFields(inner, value);
        } else {
            value = takeNumber<T>();
        }
    }
    void take(std::string& text);

    template <class T>
    void takePacked(std::vector<T>& list) {
        Reader numbers(takeDelimited());
        if (list.empty() && !std::is_same_v<T, double>) list.reserve(numbers.countVarints());
        while (numbers._at != numbers._end) list.push_back(numbers.takeNumber<T>());
    }

    std::size_t countVarints() const;
    /// How many times the current field stands in a row from here, so that its list is allocated once.
    std::size_t countRun() const;

    const char* _at;
    const char* _end;
    std::uint64_t _key = 0;
    int _depth;
};

}  // namespace ZV
