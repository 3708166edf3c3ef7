// Every packet of protocol/, for code that meets packets by id. The definitions are in the library velmira_protocol.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Ptr.h"
#include "platform/net/codec/Codec.h"

namespace ZV {

struct PacketInfo {
    int id = 0;
    std::string_view name{};
    std::string_view protocol{};
    /// Decodes a body and encodes it again; nothing when it is malformed.
    std::optional<std::string> (*reencode)(std::string_view body) = nullptr;
};

const std::vector<PacketInfo>& allPackets();

inline Ptr<const PacketInfo> findPacket(int id) {
    for (const PacketInfo& packet : allPackets()) {
        if (packet.id == id) return &packet;
    }
    return nullptr;
}

template <class Message>
std::optional<std::string> reencode(std::string_view body) {
    Message message;
    if (!decode(body, message)) return std::nullopt;
    return encode(message);
}

}  // namespace ZV
