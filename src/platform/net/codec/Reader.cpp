/*
 * Holds the parts of Reader that need not be in line: long varints, skipping, texts and the counts
 * used to reserve lists. The take functions move _at forward past what they return and throw when
 * the bytes run out, while the counting functions leave the position alone.
 */
#include "platform/net/codec/Reader.h"

#include <algorithm>
#include <cstring>
#include <type_traits>

#include "platform/base/Utf8.h"

namespace ZV {
namespace {

struct Varint {
    std::uint64_t value = 0;
    std::ptrdiff_t size = 0;
};

/// The varint that ends within the first `most` bytes, or a size of 0. A constant `most` lets the loop unroll.
/// Bits past the 64th, which only a tenth byte can bring, are dropped.
template <class Most>
Varint varintWithin(const unsigned char* bytes, Most most) {
    std::uint64_t value = 0;
    for (std::ptrdiff_t i = 0; i < most; ++i) {
        // The lowest seven bits come first: AC 02 gives 44 | 2 << 7 = 300, with a size of 2.
        value |= std::uint64_t{bytes[i] & (Reader::VARINT_MORE - 1)} << (Reader::VARINT_BITS * i);
        if (bytes[i] < Reader::VARINT_MORE) return {value, i + 1};
    }
    return {};
}

}  // namespace

void Reader::skip() {
    if (field() == 0) throw protozero::invalid_tag_exception{};
    switch (wireType()) {
        case WireType::varint: takeVarint(); break;
        case WireType::fixed64: takeBytes(sizeof(std::uint64_t)); break;
        case WireType::length_delimited: takeDelimited(); break;
        case WireType::fixed32: takeBytes(sizeof(std::uint32_t)); break;
        // The group wire types end up here too, so a message that holds groups is refused.
        default: throw protozero::unknown_pbf_wire_type_exception{};
    }
}

void Reader::readBytes(std::string& bytes) {
    if (!isWireTypeOf<std::string>()) return skip();
    bytes = takeDelimited();
}

std::uint64_t Reader::takeLongVarint() {
    const auto* bytes = reinterpret_cast<const unsigned char*>(_at);
    const auto [value, size] = _end - _at >= MOST_VARINT_BYTES
                                   ? varintWithin(bytes, std::integral_constant<std::ptrdiff_t, MOST_VARINT_BYTES>{})
                                   : varintWithin(bytes, _end - _at);
    if (size == 0) {
        // Ten bytes that all ask for another are too long; with fewer left, the varint was cut
        // off.
        if (_end - _at >= MOST_VARINT_BYTES) throw protozero::varint_too_long_exception{};
        throw protozero::end_of_buffer_exception{};
    }
    _at += size;
    return value;
}

double Reader::takeDouble() {
    double value = 0;
    std::memcpy(&value, takeBytes(sizeof value).data(), sizeof value);
    return value;
}

void Reader::take(std::string& text) {
    const std::string_view bytes = takeDelimited();
    if (Utf8::isValid(bytes)) {
        text.assign(bytes);
    } else {
        text = Utf8::repaired(bytes);
    }
}

std::size_t Reader::countVarints() const {
    // The last byte of a varint is below 0x80 and so not negative as a signed char: 05 AC 02
    // counts as two numbers.
    const auto isLastByte = [](char byte) { return static_cast<signed char>(byte) >= 0; };
    return std::count_if(_at, _end, isLastByte);
}

std::size_t Reader::countRun() const {
    // The copy starts just after the current key and runs ahead, so this reader still stands at
    // the first element when the count is known.
    Reader ahead = *this;
    std::size_t count = 0;
    do {
        ahead.takeDelimited();
        ++count;
    } while (ahead.next() && ahead._key == _key);
    return count;
}

}  // namespace ZV
