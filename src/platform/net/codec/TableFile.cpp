/*
 * Packs encoded rows into one checked file and opens such a file again. Unpacking computes the
 * header anew from the body and compares it with the start of the file before it parses a row, so
 * both directions depend on the same tableHeaderFor.
 */
#include "platform/net/codec/TableFile.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

#include <protozero/pbf_reader.hpp>

#include "platform/net/codec/Writer.h"

namespace ZV {
namespace {

constexpr std::string_view TABLE_MARK = "VTB1";
constexpr std::uint32_t TABLE_ROW_FIELD = 1;

/// FNV-1a over 64-bit words. It finds accidents, not forgeries.
std::string tableHeaderFor(std::string_view body) {
    constexpr std::uint64_t PRIME = 0x100000001b3;
    // The size goes into the start value because the last word is padded with zeros: without it, a
    // body of 3 bytes and the same body with a zero byte added would get equal sums.
    std::uint64_t sum = 0xcbf29ce484222325 ^ body.size();
    for (std::size_t offset = 0; offset < body.size(); offset += sizeof sum) {
        std::uint64_t word = 0;
        std::memcpy(&word, body.data() + offset, std::min(sizeof word, body.size() - offset));
        sum = std::rotl((sum ^ word) * PRIME, 29);
    }
    return std::string(TABLE_MARK).append(reinterpret_cast<const char*>(&sum), sizeof sum);
}

}  // namespace

std::string packTableFile(const std::vector<std::string>& encodedRows) {
    Writer writer;
    writer.write(TABLE_ROW_FIELD, encodedRows);
    const std::string body = writer.take();
    return tableHeaderFor(body) + body;
}

std::optional<std::vector<std::string_view>> unpackTableFile(std::string_view file) {
    // The clamp keeps substr from throwing on a file shorter than the 12-byte header.
    const std::string_view body = file.substr(std::min(file.size(), TABLE_MARK.size() + sizeof(std::uint64_t)));
    if (!file.starts_with(tableHeaderFor(body))) return std::nullopt;
    try {
        std::vector<std::string_view> rows;
        protozero::pbf_reader in(body.data(), body.size());
        while (in.next(TABLE_ROW_FIELD, protozero::pbf_wire_type::length_delimited)) {
            const protozero::data_view row = in.get_view();
            rows.emplace_back(row.data(), row.size());
        }
        return rows;
    } catch (const protozero::exception&) {
        return std::nullopt;
    }
}

}  // namespace ZV
