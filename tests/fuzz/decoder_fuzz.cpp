// The first two bytes choose a packet and the rest is its body. What decodes must encode to bytes that are stable.
#include <cstdint>
#include <cstdlib>

#include "platform/net/codec/PacketCatalogue.h"
#include "protocol/ProtocolType.h"
#include "schema/system_param.h"

namespace {

void expectStable(std::optional<std::string> (*reencode)(std::string_view), std::string_view body) {
    const auto once = reencode(body);
    if (once && reencode(*once) != once) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    const std::string_view body(reinterpret_cast<const char*>(data) + 2, size - 2);
    const auto& packets = ZV::allPackets();
    if (!packets.empty()) expectStable(packets[(data[0] << 8 | data[1]) % packets.size()].reencode, body);
    // A record that nests without end, one with most kinds of field, and a packed list.
    expectStable(ZV::reencode<ParamValue>, body);
    expectStable(ZV::reencode<RewardRecord>, body);
    expectStable(ZV::reencode<IntList>, body);
    return 0;
}
