/*
 * Checks all schemas against the rules the generator relies on and gathers breaches in a Faults
 * object instead of stopping at the first. Each file is walked through its messages and their
 * fields, then its packets, then its tables. One checker serves all files, because its maps
 * remember ids and names already taken and so find clashes between files. Where two declarations
 * clash, the one met first keeps the claim and the later one is reported.
 */
#include "codegen/schema/SchemaRules.h"

#include <map>

#include "codegen/schema/SchemaSet.h"
#include "codegen/schema/Support.h"

namespace codegen {
namespace {

using Field = pb::FieldDescriptor;

// Ids are grouped by division: 1200 to 1299 all give block 12.
constexpr int IDS_IN_A_BLOCK = 100;

bool isInteger(const Field& field) {
    // Compares the declared type and not the C++ type, so sint32 or fixed32 do not pass. uint64 is
    // absent: it is allowed as a field, but neither as a key nor as a reference to a table.
    return field.type() == Field::TYPE_INT32 || field.type() == Field::TYPE_INT64 || field.type() == Field::TYPE_UINT32;
}

bool isSupported(const Field& field) {
    // A map is itself a repeated message field, so it must be refused before the switch. Protobuf
    // puts a proto3 optional field into a synthetic oneof, which real_containing_oneof ignores;
    // containing_oneof would refuse every optional field.
    if (field.is_map() || field.real_containing_oneof()) return false;
    switch (field.type()) {
        case Field::TYPE_UINT64:
        case Field::TYPE_BOOL:
        case Field::TYPE_DOUBLE:
        case Field::TYPE_STRING:
        case Field::TYPE_ENUM:
        case Field::TYPE_MESSAGE: return true;
        case Field::TYPE_BYTES: return !field.is_repeated() && !field.has_optional_keyword();
        default: return isInteger(field);
    }
}

class RuleChecker {
public:
    RuleChecker(const SchemaSet& schemas, Faults& faults) : _schemas(schemas), _faults(faults) {}

    void check(const SchemaFile& file) {
        if (file.descriptor->syntax() != pb::FileDescriptor::SYNTAX_PROTO3) _faults.add(file.path, "not proto3");
        for (int i = 0; i < file.descriptor->message_type_count(); ++i) check(*file.descriptor->message_type(i));
        for (const PacketSchema& packet : file.packets) check(packet);
        for (const TableSchema& table : file.tables) check(table);
    }

private:
    template <class Declaration>
    std::string placeOf(const Declaration& declaration) const {
        pb::SourceLocation location{};
        declaration.GetSourceLocation(&location);
        return fmt::format("{}:{}", _schemas.findFile(declaration.file())->path, location.start_line + 1);
    }

    void check(const pb::Descriptor& message) {
        int keyCount = 0;
        for (int i = 0; i < message.field_count(); ++i) {
            check(*message.field(i));
            // A bool adds 0 or 1. Nested messages are checked by their own call below, so their
            // keys do not count here.
            keyCount += isKeyField(*message.field(i));
        }
        if (keyCount > 1) _faults.add(placeOf(message), "{} has more than one key", message.name());
        for (int i = 0; i < message.nested_type_count(); ++i) check(*message.nested_type(i));
    }

    void check(const Field& field) {
        if (!isSupported(field)) {
            _faults.add(placeOf(field),
                        "{}: use int32, int64, uint32, uint64, bool, double, string, plain bytes, an enum or a "
                        "message, and neither map nor oneof",
                        field.name());
        }
        const bool canBeKey = isInteger(field) || field.type() == Field::TYPE_STRING;
        if (isKeyField(field) && (!canBeKey || field.is_repeated() || field.has_optional_keyword())) {
            _faults.add(placeOf(field), "the key {} must be a plain integer or string", field.name());
        }
        const std::string target = referredTable(field);
        // A reference holds the key of another table and so needs a type that can be a key. Unlike
        // a key, it may be repeated or optional.
        if (!target.empty() && (!canBeKey || !_schemas.findTable(target))) {
            _faults.add(placeOf(field), "{} must be an integer or string, and {} a declared table", field.name(),
                        target);
        }
    }

    // Each fault but the last returns at once, so a packet gets at most one, and an id that is not
    // positive enters neither map.
    void check(const PacketSchema& packet) {
        const std::string place = placeOf(*packet.message);
        if (!packet.isFromServer() && !packet.name().starts_with("CS_")) {
            return _faults.add(place, "{} has an id, so its name must begin with CS_ or SC_", packet.name());
        }
        if (packet.id <= 0) return _faults.add(place, "{} Invalid packetId", packet.name());

        // try_emplace leaves an existing entry alone and returns it, so first is this packet's own
        // message only if the id was still free.
        const pb::Descriptor* first = _packetById.try_emplace(packet.id, packet.message).first->second;
        if (first != packet.message) {
            return _faults.add(place, "Repeat register packetId {}: {} and {} ({})", packet.id, packet.name(),
                               first->name(), placeOf(*first));
        }
        // The first file with an id in a block owns the whole block. If one file has 1203, then
        // 1250 in another is a fault, while further ids from 12xx in the first file are fine. Here
        // first is this packet's message, as the check above has passed.
        const pb::Descriptor* owner = _packetByBlock.try_emplace(packet.id / IDS_IN_A_BLOCK, first).first->second;
        if (owner->file() != packet.message->file()) {
            _faults.add(place, "id {} of {} lies in the hundred that {} owns", packet.id, packet.name(),
                        owner->file()->name());
        }
    }

    void check(const TableSchema& table) {
        claimName("table", table.name, *table.row);
        for (const std::string& getter : table.getters) claimName("getter", getter, *table.row);
    }

    void claimName(std::string_view kind, const std::string& name, const pb::Descriptor& row) {
        if (!isIdentifier(name)) return _faults.add(placeOf(row), "\"{}\" is no name for a {}", name, kind);
        // The kind is part of the key, so a table and a getter may share a name while two tables
        // may not. The key also serves as the start of the message, as in "table Pet is already
        // declared at".
        const auto [first, isNew] = _rowByName.try_emplace(fmt::format("{} {}", kind, name), &row);
        if (!isNew) _faults.add(placeOf(row), "{} is already declared at {}", first->first, placeOf(*first->second));
    }

    const SchemaSet& _schemas;
    Faults& _faults;
    std::map<int, const pb::Descriptor*> _packetById;
    std::map<int, const pb::Descriptor*> _packetByBlock;
    std::map<std::string, const pb::Descriptor*> _rowByName;
};

}  // namespace

void checkRules(const SchemaSet& schemas, Faults& faults) {
    // The checker must outlive the loop: a new one for each file would forget the ids and names of
    // the files before.
    RuleChecker checker(schemas, faults);
    for (const SchemaFile& file : schemas.files()) checker.check(file);
}

}  // namespace codegen
