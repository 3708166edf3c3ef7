#pragma once

#include <string>
#include <string_view>

// MD5 digests as 32 lower-case hexadecimal digits: the form of the web signatures and of the file maps.
namespace ZV {

std::string MD5(std::string_view text);

/// The digest of a file's bytes; empty when the file cannot be read.
std::string getRawFileMD5(const std::string& path);

/// Compares a digest that someone sent with the right one in a time that does not tell how much of it matched.
bool isSameDigest(std::string_view sent, std::string_view expected);

}  // namespace ZV
