/*
 * Reports a failed request to its client as a single `SC_SYS_ERROR` packet.
 */
#include "devserver/server/Session.h"

#include "protocol/SysProtocol.h"

namespace dev {

void Session::refuse(int requestId, int textId, std::vector<std::string> args) {
    send(SC_SYS_ERROR{.packet_id = requestId, .text_id = textId, .args = std::move(args)});
}

}  // namespace dev
