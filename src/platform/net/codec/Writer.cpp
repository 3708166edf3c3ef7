/*
 * Appends fields and bare numbers to _bytes through protozero, with a temporary pbf_writer for a
 * whole field.
 */
#include "platform/net/codec/Writer.h"

#include <bit>

#include <protozero/pbf_writer.hpp>

namespace ZV {

void Writer::putInteger(std::uint32_t field, std::uint64_t value) {
    // A negative number arrives widened to 64 bits, so -1 takes ten bytes.
    protozero::pbf_writer(_bytes).add_uint64(field, value);
}

void Writer::putDouble(std::uint32_t field, double value) {
    protozero::pbf_writer(_bytes).add_double(field, value);
}

void Writer::putBytes(std::uint32_t field, std::string_view bytes) {
    protozero::pbf_writer(_bytes).add_bytes(field, bytes.data(), bytes.size());
}

void Writer::appendNumber(double value) {
    // The bytes are copied as they lie in memory, and the encoding wants them little-endian.
    static_assert(std::endian::native == std::endian::little);
    _bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
}

void Writer::appendVarint(std::uint64_t value) {
    protozero::add_varint_to_buffer(&_bytes, value);
}

}  // namespace ZV
