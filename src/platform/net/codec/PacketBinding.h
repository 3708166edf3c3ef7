// Ties one packet of a protocol to the controller method of its name. Each generated protocol's `bind` makes these.
#pragma once

#include <string_view>
#include <type_traits>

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
    [[nodiscard]] bool deliver(std::string_view body) const {
        return hasHandler() && decodeAndHandle(controller, body);
    }
};

/// Binds the packet to the first of the objects that has its handler. `Call` is a lambda without captures that calls
/// the handler on an object, and is only invocable with one that has it.
template <class Message, class Call, class First, class... Rest>
PacketBinding bindHandler(std::string_view handlerName, [[maybe_unused]] Call call, [[maybe_unused]] First& first,
                          [[maybe_unused]] Rest&... rest) {
    if constexpr (std::is_invocable_v<Call, First&, const Message&>) {
        return {Message::ID, Message::NAME, handlerName, &first, [](void* target, std::string_view body) {
                    Message packet;
                    if (!decode(body, packet)) return false;
                    Call{}(*static_cast<First*>(target), packet);
                    return true;
                }};
    } else {
        static_assert(sizeof...(Rest) > 0 || std::is_void_v<Message>, "no public handler, and not marked unhandled");
        return bindHandler<Message>(handlerName, call, rest...);
    }
}

template <class Message, class Call, class... Objects>
PacketBinding bindUnhandled(std::string_view handlerName, Call, Objects&...) {
    static_assert(!(std::is_invocable_v<Call, Objects&, const Message&> || ...),
                  "this packet has a handler: remove its unhandled mark");
    return {Message::ID, Message::NAME, handlerName};
}

}  // namespace ZV
