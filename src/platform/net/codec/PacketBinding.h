// Ties one packet of a protocol to the controller method of its name. Each generated protocol's `bind` makes these.
#pragma once

#include <string_view>

#include "platform/net/codec/Codec.h"

namespace ZV {

struct PacketBinding {
    int id = 0;
    std::string_view name{};
    /// Empty for a client packet.
    std::string_view handlerName{};
    void* controller = nullptr;
    bool (*decodeAndHandle)(void* controller, std::string_view body) = nullptr;

    /// False for a client packet, and for a server packet that its schema marks as unhandled.
    bool hasHandler() const { return decodeAndHandle != nullptr; }
    /// Calls the handler; false, without a call, when the body is malformed or there is no handler.
    [[nodiscard]] bool deliver(std::string_view body) const { return hasHandler() && decodeAndHandle(controller, body); }
};

/// `Handler` is a lambda without captures that takes the controller and the packet.
template <class Message, class Controller, class Handler>
PacketBinding bindHandler(std::string_view handlerName, Controller& controller, Handler) {
    return {Message::ID, Message::NAME, handlerName, &controller, [](void* target, std::string_view body) {
                Message packet;
                if (!decode(body, packet)) return false;
                Handler{}(*static_cast<Controller*>(target), packet);
                return true;
            }};
}

}  // namespace ZV
