/*
 * Converts a character to CBOR and back. Loading leaves each packet as bytes, and `kept` decodes
 * it on first use, so saving has to handle both forms.
 */
#include "devserver/server/Character.h"

#include <nlohmann/json.hpp>

namespace dev {

std::string Character::save() const {
    auto records = nlohmann::json::object();
    for (const auto& [name, record] : _records) {
        // A packet in use may have been changed through its reference and is encoded afresh; one
        // never asked for keeps its bytes as loaded.
        const std::string bytes = record.packet ? record.encode(record.packet.get()) : record.stored;
        records[name] = nlohmann::json::binary({bytes.begin(), bytes.end()});
    }
    std::string bytes;
    nlohmann::json::to_cbor({{"id", _id}, {"account", _account}, {"records", records}, {"numbers", _numbers}}, bytes);
    return bytes;
}

std::optional<Character> Character::load(std::string_view bytes) {
    try {
        const auto saved = nlohmann::json::from_cbor(bytes);
        Character character(saved.at("id"), saved.at("account"));
        saved.at("numbers").get_to(character._numbers);
        for (const auto& [name, record] : saved.at("records").items()) {
            character._records[name].stored.assign(record.get_binary().begin(), record.get_binary().end());
        }
        // Bad CBOR, a missing key and a value of the wrong type all end in the catch below.
        return character;
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}

}  // namespace dev
