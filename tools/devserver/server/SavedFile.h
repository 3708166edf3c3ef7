// What a topic keeps across restarts of the server: one file of the data folder, written as CBOR.
#pragma once

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/base/Guard.h"
#include "platform/net/codec/Codec.h"

namespace dev::SavedFile {

/// Does nothing without a data folder or a saved file. A file that cannot be read is set aside, and `read` may throw
/// to say so: it reads into values of its own and takes them only once all is read, so that a damaged file leaves
/// nothing half read behind.
void load(const std::string& folder, const std::string& name, const std::function<void(const nlohmann::json&)>& read);
void save(const std::string& folder, const std::string& name, const nlohmann::json& content);

/// A packet in its wire encoding, for a saved file.
nlohmann::json binaryOf(const std::string& encoded);
std::string encodedOf(const nlohmann::json& binary);

template <class Packet>
nlohmann::json packed(const Packet& packet) {
    return binaryOf(ZV::encode(packet));
}

/// Throws when the saved bytes are not such a packet, so that `load` sets the file aside.
template <class Packet>
Packet unpacked(const nlohmann::json& saved) {
    Packet packet;
    ensure(ZV::decode(encodedOf(saved), packet), "a saved record is damaged");
    return packet;
}

}  // namespace dev::SavedFile
