// Makes up server packets from their schemas: empty ones, extreme ones, and ones plausible enough to get deep.
#pragma once

#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <google/protobuf/dynamic_message.h>

#include "codegen/schema/SchemaSet.h"
#include "platform/net/Frame.h"

/// The folder of the packets' schemas, beside the program.
std::string protocolFolder();

class PacketForger {
public:
    enum class Kind { Empty, Extreme, Plausible, Tampered };

    explicit PacketForger(std::uint64_t seed);

    const std::vector<codegen::PacketSchema>& serverPackets() const { return _serverPackets; }
    const std::vector<codegen::PacketSchema>& clientPackets() const { return _clientPackets; }
    /// Each of the packets in each form, in an order that the seed shuffles.
    using Round = std::vector<std::pair<const codegen::PacketSchema*, Kind>>;
    static Round roundOf(const std::vector<codegen::PacketSchema>& packets, std::uint64_t seed);
    /// Learns ids and other values from what a real server sends to the client.
    void overhear(std::string_view bytes);
    /// The same from one packet, of the client or of any other player on the server.
    void overhear(const ZV::Frame& frame);
    std::string forge(const codegen::PacketSchema& packet, Kind kind);
    /// A forged packet's fields, in one line.
    std::string describe(const codegen::PacketSchema& packet, std::string_view body);
    /// The ids of the players at hand, which the ids of players in forged packets are most often.
    void favour(std::vector<std::string> playerIds) { _favoured = std::move(playerIds); }

private:
    using Message = google::protobuf::Message;
    using Field = google::protobuf::FieldDescriptor;

    std::unique_ptr<Message> newMessage(const codegen::PacketSchema& packet);
    void learnFromTables();
    void learn(const Message& message);
    void fill(Message& message, int depth, double extremeShare);
    void addValue(Message& message, const Field& field, int depth, double extremeShare);
    std::int64_t number(const std::string& field, double extremeShare);
    std::string text(const std::string& field, double extremeShare);
    /// One of the favoured ids, now and then, for a field that names a player.
    std::optional<std::string> favoured(const std::string& field);
    bool chance(double probability) { return std::bernoulli_distribution(probability)(_random); }
    template <class List>
    auto pick(const List& list) {
        return *std::next(std::begin(list), static_cast<std::ptrdiff_t>(_random() % std::size(list)));
    }

    std::mt19937_64 _random;
    codegen::SchemaSet _schemas;
    google::protobuf::DynamicMessageFactory _factory;
    std::vector<codegen::PacketSchema> _serverPackets;
    std::vector<codegen::PacketSchema> _clientPackets;
    ZV::FrameReader _overheard;
    /// Values seen, by the name of their field.
    std::map<std::string, std::vector<std::int64_t>> _numbers;
    std::map<std::string, std::vector<std::string>> _texts;
    std::vector<std::vector<std::int64_t>> _tableKeys;
    std::vector<std::string> _favoured;
};
