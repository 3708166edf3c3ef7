// The path by which controllers, models and windows send. It is all that a feature needs of the network.
#pragma once

#include <string_view>

#include "platform/net/codec/Codec.h"

namespace Net {

void sendMsg(int id, std::string_view body);

}  // namespace Net

template <ZV::ClientPacket Packet>
void sendNetMsg(const Packet& packet) {
    Net::sendMsg(Packet::ID, ZV::encode(packet));
}
