/*
 * Builds packet bodies field by field through protobuf reflection, mixing extreme values with ones
 * already seen. The constructor loads the schemas and reads the tables; overhear() then parses
 * frames and learn() files their values by field name. forge() fills a fresh message through
 * fill() and addValue(), which call each other for nested records and take values from number()
 * and text(). These draws share one generator, so a seed repeats a body only after the same calls
 * and the same overheard traffic.
 */
#include "live/robustness/PacketForger.h"

#include <algorithm>
#include <climits>
#include <filesystem>
#include <set>

#include <nlohmann/json.hpp>

#include "codegen/schema/RandomMessage.h"
#include "platform/base/Files.h"
#include "platform/base/Numbers.h"
#include "platform/base/Process.h"

namespace {

// Ends the descent into schemas that contain themselves: a record at this depth still gets its
// plain fields, but its own record fields stay unset.
constexpr int DEEPEST_RECORD = 4;
constexpr int LONG_LIST = 300;
constexpr std::size_t MOST_VALUES_KEPT = 200;
constexpr double TAMPERED_SHARE = 0.15;
/// The field by which a refusal names the request it answers, and how often it names one that the client sends.
constexpr std::string_view REQUEST_FIELD = "packet_id";
constexpr double REQUEST_CHANCE = 0.8;
/// Stands in a text for bytes that libprotobuf would refuse to write; they are put in afterwards.
constexpr std::string_view BROKEN_MARK = "@@@@";
// As long as BROKEN_MARK, because the swap happens in serialized bytes, where a changed length
// would contradict the length prefixes already written.
constexpr std::string_view BROKEN_BYTES = "\xff\xe4\xb8\xc0";
constexpr std::int64_t EXTREME_NUMBERS[] = {0, -1, INT_MAX, INT_MIN, INT64_MAX, INT64_MIN, 987654321, 100000};

const std::vector<std::string>& extremeTexts() {
    static const std::vector<std::string> texts{"",
                                                "0",
                                                "no-such-id",
                                                std::string(BROKEN_MARK),
                                                "<font color=#ff0000><img src='../x'><br/>{0}%s",
                                                "../../etc/passwd",
                                                std::string(20'000, 'w')};
    return texts;
}

// Keeps distinct values in order of first sight and drops the oldest at the limit. A repeated
// value is not moved to the back.
template <class Value>
void remember(std::vector<Value>& values, const Value& value) {
    if (std::ranges::find(values, value) != values.end()) return;
    if (values.size() == MOST_VALUES_KEPT) values.erase(values.begin());
    values.push_back(value);
}

}  // namespace

// Nothing is put between the two parts, so programFolder() has to end in a slash.
std::string protocolFolder() {
    return programFolder() + "../devserver/protocol";
}

PacketForger::PacketForger(std::uint64_t seed) : _random(seed), _schemas({protocolFolder()}) {
    for (const codegen::PacketSchema& packet : _schemas.packets()) {
        (packet.isFromServer() ? _serverPackets : _clientPackets).push_back(packet);
    }
    learnFromTables();
}

// The round points into the given vector, which must outlive it unchanged. Three packets give
// twelve entries. The order comes from a generator of its own, so shuffling does not disturb what
// forge() draws.
PacketForger::Round PacketForger::roundOf(const std::vector<codegen::PacketSchema>& packets, std::uint64_t seed) {
    Round round;
    for (const auto& packet : packets) {
        for (const Kind kind : {Kind::Empty, Kind::Extreme, Kind::Plausible, Kind::Tampered})
            round.emplace_back(&packet, kind);
    }
    std::ranges::shuffle(round, std::mt19937_64(seed));
    return round;
}

void PacketForger::learnFromTables() {
    // Directory iteration has no fixed order. The set sorts the paths, so that the same seed meets
    // the same lists in the same order.
    const std::set<std::filesystem::path> files(
        std::filesystem::recursive_directory_iterator(protocolFolder() + "/../content/tables"), {});
    for (const auto& file : files) {
        if (file.extension() != ".json") continue;
        // The first integer of each row, in file order, which ordered_json preserves. A file that
        // does not parse throws out of the constructor.
        std::vector<std::int64_t> keys;
        // Tables may hold comments, as the bake allows.
        for (const auto& row : nlohmann::ordered_json::parse(*readFile(file), nullptr, true, true)) {
            for (const auto& [name, value] : row.items()) {
                if (value.is_number_integer()) remember<std::int64_t>(_numbers[name], value);
            }
            if (!row.empty() && row.front().is_number_integer()) keys.push_back(row.front());
        }
        // pick() takes a remainder by the list's size, so an empty list must not get in here.
        if (!keys.empty()) _tableKeys.push_back(keys);
    }
}

// The prototype belongs to _factory, so a message must not outlive the forger.
std::unique_ptr<PacketForger::Message> PacketForger::newMessage(const codegen::PacketSchema& packet) {
    return std::unique_ptr<Message>(_factory.GetPrototype(packet.message)->New());
}

void PacketForger::overhear(std::string_view bytes) {
    _overheard.append(bytes);
    while (const auto frame = _overheard.next()) overhear(*frame);
}

// The frame's id must be one that the schemas know, since the lookup is dereferenced unchecked. A
// body that does not parse teaches nothing.
void PacketForger::overhear(const ZV::Frame& frame) {
    const auto message = newMessage(*_schemas.findPacket(frame.id));
    if (message->ParseFromString(frame.body)) learn(*message);
}

void PacketForger::learn(const Message& message) {
    const auto& access = *message.GetReflection();
    std::vector<const Field*> fields;
    // Lists only the fields that are set, so absent ones leave no default values among those
    // learnt.
    access.ListFields(message, &fields);
    for (const Field* field : fields) {
        const auto type = field->cpp_type();
        if (field->is_repeated()) {
            // The type stands in the loop's condition, so repeated numbers and texts are passed
            // over and only repeated records are entered.
            for (int i = 0; type == Field::CPPTYPE_MESSAGE && i < access.FieldSize(message, field); ++i) {
                learn(access.GetRepeatedMessage(message, field, i));
            }
        } else if (type == Field::CPPTYPE_MESSAGE) {
            learn(access.GetMessage(message, field));
        } else if (type == Field::CPPTYPE_STRING) {
            remember(_texts[field->name()], access.GetString(message, field));
        } else if (type == Field::CPPTYPE_INT32 || type == Field::CPPTYPE_INT64) {
            remember<std::int64_t>(_numbers[field->name()], type == Field::CPPTYPE_INT32
                                                                ? access.GetInt32(message, field)
                                                                : access.GetInt64(message, field));
        }
    }
}

std::string PacketForger::forge(const codegen::PacketSchema& packet, Kind kind) {
    const auto message = newMessage(packet);
    if (kind == Kind::Extreme && chance(0.5)) {
        codegen::fillRandomly(*message, _random);
    } else if (kind != Kind::Empty) {
        // The share is the chance of an extreme value at each draw: 1 for Extreme, 0.15 for
        // Tampered, 0 for Plausible.
        fill(*message, 0, kind == Kind::Extreme ? 1 : kind == Kind::Tampered ? TAMPERED_SHARE : 0);
    }
    std::string body = message->SerializeAsString();
    for (auto at = body.find(BROKEN_MARK); at != std::string::npos; at = body.find(BROKEN_MARK, at)) {
        body.replace(at, BROKEN_MARK.size(), BROKEN_BYTES);
    }
    return body;
}

std::string PacketForger::describe(const codegen::PacketSchema& packet, std::string_view body) {
    const auto message = newMessage(packet);
    return message->ParseFromString(std::string(body)) ? message->ShortDebugString() : "unreadable";
}

void PacketForger::fill(Message& message, int depth, double extremeShare) {
    for (int i = 0; i < message.GetDescriptor()->field_count(); ++i) {
        const Field& field = *message.GetDescriptor()->field(i);
        int count = 1;
        // A list gets 0 to 3 entries, or 300 with a quarter of the share as its chance: 0.25 at
        // share 1, 0.0375 at 0.15. Only the top level may do so, as long lists inside long lists
        // would multiply.
        if (field.is_repeated())
            count = depth == 0 && chance(extremeShare / 4) ? LONG_LIST : static_cast<int>(_random() % 4);
        while (count-- > 0) addValue(message, field, depth, extremeShare);
    }
}

void PacketForger::addValue(Message& message, const Field& field, int depth, double extremeShare) {
    using Access = google::protobuf::Reflection;
    const Access& access = *message.GetReflection();
    const auto put = [&](auto set, auto add, auto value) {
        (access.*(field.is_repeated() ? add : set))(&message, &field, value);
    };
    // Drawn even for fields that do not use it. Moving it into the cases would shift the generator
    // and change what a seed yields.
    const std::int64_t whole = number(field.name(), extremeShare);
    switch (field.cpp_type()) {
        // The cast keeps the low 32 bits: INT64_MAX becomes -1 and INT64_MIN becomes 0.
        case Field::CPPTYPE_INT32: return put(&Access::SetInt32, &Access::AddInt32, static_cast<int>(whole));
        case Field::CPPTYPE_INT64: return put(&Access::SetInt64, &Access::AddInt64, whole);
        // Set by number, so the value need not be one that the enum names.
        case Field::CPPTYPE_ENUM: return put(&Access::SetEnumValue, &Access::AddEnumValue, static_cast<int>(whole));
        case Field::CPPTYPE_DOUBLE: return put(&Access::SetDouble, &Access::AddDouble, static_cast<double>(whole));
        case Field::CPPTYPE_BOOL: return put(&Access::SetBool, &Access::AddBool, chance(0.5));
        case Field::CPPTYPE_STRING:
            return put(&Access::SetString, &Access::AddString, text(field.name(), extremeShare));
        case Field::CPPTYPE_MESSAGE:
            if (depth == DEEPEST_RECORD) return;
            return fill(
                field.is_repeated() ? *access.AddMessage(&message, &field) : *access.MutableMessage(&message, &field),
                depth + 1, extremeShare);
        default: return;
    }
}

// Goes by the end of the name alone, so "packet_id" matches too.
std::optional<std::string> PacketForger::favoured(const std::string& field) {
    constexpr double FAVOURED_CHANCE = 0.5;
    const bool namesAPlayer = field.ends_with("id") || field.ends_with("ids");
    if (_favoured.empty() || !namesAPlayer || !chance(FAVOURED_CHANCE)) return std::nullopt;
    return pick(_favoured);
}

std::int64_t PacketForger::number(const std::string& field, double extremeShare) {
    constexpr int SMALL = 8;
    if (chance(extremeShare)) return pick(EXTREME_NUMBERS);
    // Comes before the request's id: with favoured ids at hand and no extremes, "packet_id" names
    // a client's request in 0.5 × 0.8 = 0.4 of draws. An id that is no integer counts as 0.
    if (const auto id = favoured(field)) return parseInteger(*id).value_or(0);
    // A refusal reaches the controller of the request it names, and only a request's id gets there.
    if (field == REQUEST_FIELD && !_clientPackets.empty() && chance(REQUEST_CHANCE)) return pick(_clientPackets).id;
    if (const auto seen = findIn(_numbers, field); seen && chance(0.7)) return pick(*seen);
    // A field with seen values thus gets one of them in 70% of the draws that reach these steps, 0
    // to 7 in 18% and a table's key in 12%. This needs at least one table with keys.
    return chance(0.6) ? static_cast<std::int64_t>(_random() % SMALL) : pick(pick(_tableKeys));
}

std::string PacketForger::text(const std::string& field, double extremeShare) {
    if (chance(extremeShare)) return pick(extremeTexts());
    if (const auto id = favoured(field)) return *id;
    // Most texts are ids, and an actor's id goes by many field names.
    const auto seen = findIn(_texts, _texts.contains(field) && chance(0.6) ? field : "id");
    // For a field seen before, once "id" has values too, that makes 54% its own values, 36% those
    // of "id" and 10% a number from 0 to 99. With nothing seen, it is the number.
    return seen && chance(0.9) ? pick(*seen) : std::to_string(_random() % 100);
}
