// What the server remembers of one character: the packets that describe it, and named numbers for the rest.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/base/Log.h"
#include "platform/net/codec/Codec.h"

namespace dev {

class Character {
public:
    Character(std::string id, std::string account) : _id(std::move(id)), _account(std::move(account)) {}

    const std::string& id() const { return _id; }
    const std::string& account() const { return _account; }

    /// A packet that is kept, and saved, with the character. It starts empty; `slot` tells several of a kind apart.
    template <ZV::Packet Packet>
    Packet& kept(int slot = 0) {
        Record& record = _records[fmt::format("{}/{}", Packet::NAME, slot)];
        if (!record.packet) {
            auto packet = std::make_shared<Packet>();
            if (!ZV::decode(record.stored, *packet)) log_warn("the saved {} of {} is damaged", Packet::NAME, _id);
            record.packet = std::move(packet);
            record.encode = [](const void* kept) { return ZV::encode(*static_cast<const Packet*>(kept)); };
        }
        return *static_cast<Packet*>(record.packet.get());
    }

    /// A saved number; it starts at 0.
    std::int64_t& number(const std::string& name) { return _numbers[name]; }

    std::string save() const;
    /// Nothing when the bytes are not what `save` gave.
    static std::optional<Character> load(std::string_view bytes);

private:
    struct Record {
        /// As loaded, until the packet is first asked for.
        std::string stored;
        std::shared_ptr<void> packet;
        std::string (*encode)(const void*) = nullptr;
    };

    std::string _id;
    std::string _account;
    std::map<std::string, Record> _records;
    std::map<std::string, std::int64_t> _numbers;
};

}  // namespace dev
