#include "platform/net/codec/Reader.h"

#include <algorithm>
#include <cstring>

#include "platform/base/Utf8.h"

namespace ZV {

void Reader::skip() {
    if (field() == 0) throw protozero::invalid_tag_exception{};
    switch (wireType()) {
        case WireType::varint: takeVarint(); break;
        case WireType::fixed64: takeBytes(sizeof(std::uint64_t)); break;
        case WireType::length_delimited: takeDelimited(); break;
        case WireType::fixed32: takeBytes(sizeof(std::uint32_t)); break;
        default: throw protozero::unknown_pbf_wire_type_exception{};
    }
}

void Reader::readBytes(std::string& bytes) {
    if (!isWireTypeOf<std::string>()) return skip();
    bytes = takeDelimited();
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
    const auto isLastByte = [](char byte) { return static_cast<signed char>(byte) >= 0; };
    return std::count_if(_at, _end, isLastByte);
}

std::size_t Reader::countRun() const {
    Reader ahead = *this;
    std::size_t count = 0;
    do {
        ahead.takeDelimited();
        ++count;
    } while (ahead.next() && ahead._key == _key);
    return count;
}

}  // namespace ZV
