// Turns the generated packets, records and table rows into Protocol Buffers bytes and back.
#pragma once

#include <concepts>
#include <string>
#include <string_view>

namespace ZV {

class Reader;
class Writer;

template <class T>
concept Packet = requires {
    { T::ID } -> std::convertible_to<int>;
    { T::NAME } -> std::convertible_to<std::string_view>;
};

template <class T>
concept ClientPacket = Packet<T> && T::NAME.starts_with("CS_");

template <class T>
concept ServerPacket = Packet<T> && T::NAME.starts_with("SC_");

namespace detail {

bool decode(std::string_view bytes, void* message, void (*readFields)(Reader&, void*));
std::string encode(const void* message, void (*writeFields)(Writer&, const void*));

}  // namespace detail

/// Reads the bytes into a fresh message. False when they are malformed or nested too deeply; the message is then
/// partly filled. Unknown fields are skipped and broken UTF-8 is replaced.
template <class Message>
[[nodiscard]] bool decode(std::string_view bytes, Message& message) {
    return detail::decode(bytes, &message,
                          [](Reader& in, void* out) { decodeFields(in, *static_cast<Message*>(out)); });
}

template <class Message>
std::string encode(const Message& message) {
    return detail::encode(&message,
                          [](Writer& out, const void* in) { encodeFields(out, *static_cast<const Message*>(in)); });
}

}  // namespace ZV
