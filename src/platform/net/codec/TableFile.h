// The file of a baked table: a mark, a checksum of the rest, and the encoded rows as field 1 of a message.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ZV {

std::string packTableFile(const std::vector<std::string>& encodedRows);
/// The rows, as views into the file; nothing when it is damaged.
std::optional<std::vector<std::string_view>> unpackTableFile(std::string_view file);

}  // namespace ZV
