// What a topic keeps across restarts of the server: one file of the data folder, written as CBOR.
#pragma once

#include <functional>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace dev::SavedFile {

/// Does nothing without a data folder or a saved file. A file that cannot be read is set aside, and `read` may throw
/// to say so.
void load(const std::string& folder, const std::string& name, const std::function<void(const nlohmann::json&)>& read);
void save(const std::string& folder, const std::string& name, const nlohmann::json& content);

/// A packet in its wire encoding, for a saved file.
nlohmann::json binaryOf(const std::string& encoded);
std::string encodedOf(const nlohmann::json& binary);

}  // namespace dev::SavedFile
