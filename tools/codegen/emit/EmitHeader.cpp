/*
 * Writes the C++ header of one schema file: its enums and structs within the schema's namespaces,
 * then at global scope the packet binding and the table getters. HeaderEmitter appends to one Code
 * in the order in which C++ must see the declarations, and _started remembers which structs are
 * already begun. The functions that are only declared here, codecs and getters, are defined by
 * emitUnit, so names and signatures must agree between the two.
 */
#include <algorithm>
#include <set>

#include "codegen/emit/Code.h"
#include "codegen/emit/Emit.h"
#include "codegen/emit/Names.h"
#include "codegen/schema/Support.h"

namespace codegen {
namespace {

/// Comments are left out, so that rewording one rebuilds nothing.
class HeaderEmitter {
public:
    HeaderEmitter(const SchemaSet& schemas, const SchemaFile& file) : _schemas(schemas), _file(file) {}

    std::string emit() {
        const pb::FileDescriptor& descriptor = *_file.descriptor;
        _code.line("// Generated from {}.", descriptor.name());
        _code.line("#pragma once\n");
        emitIncludes();
        const std::vector<std::string> scopes = namespacesOf(descriptor);
        for (const std::string& scope : scopes) _code.open("namespace {}", scope);
        // Enums come first because the structs' members may use them.
        for (int i = 0; i < descriptor.enum_type_count(); ++i) emitEnum(*descriptor.enum_type(i));
        for (int i = 0; i < descriptor.message_type_count(); ++i) emitAfterItsParts(*descriptor.message_type(i));
        for (std::size_t i = 0; i < scopes.size(); ++i) _code.close("\n");
        if (!_file.packets.empty()) emitProtocol();
        for (const TableSchema& table : _file.tables) emitTable(table);
        return _code.text();
    }

private:
    void emitIncludes() {
        for (const char* header : {"cstdint", "optional", "string", "string_view", "vector"}) {
            _code.line("#include <{}>", header);
        }
        // Only a protocol's header needs the binding types; the others make do with the codec.
        _code.include(_file.packets.empty() ? "platform/net/codec/Codec.h" : "platform/net/codec/PacketBinding.h");
        if (!_file.tables.empty()) _code.include("core/managers/ConfigManager.h");
        for (int i = 0; i < _file.descriptor->dependency_count(); ++i) {
            // An import that the schema set does not hold gets no include.
            if (const auto imported = _schemas.findFile(_file.descriptor->dependency(i)))
                _code.include(imported->header);
        }
        _code.line("");
    }

    void emitEnum(const pb::EnumDescriptor& type) {
        _code.open("enum class {} : int", type.name());
        for (int i = 0; i < type.value_count(); ++i) {
            _code.line("{} = {},", enumeratorName(*type.value(i)), type.value(i)->number());
        }
        _code.close(";\n");
    }

    /// A schema may use a record before it declares it; C++ may not.
    void emitAfterItsParts(const pb::Descriptor& message) {
        // Marked before its parts are visited, so a record that holds a list of itself, or two
        // that use each other, cannot recurse without end, and no struct is written twice.
        if (!_started.insert(&message).second) return;
        emitSiblingsUsedBy(message, message);
        emitStruct(message);
    }

    // Finds the records at the level of `message` that must be written before it. `user` is
    // `message` itself or a record nested in it, since the nested ones are written inside its body
    // and need their parts as well.
    void emitSiblingsUsedBy(const pb::Descriptor& message, const pb::Descriptor& user) {
        for (int i = 0; i < user.field_count(); ++i) {
            // Climbs from the field's type to the record around it at the right level: if a field
            // has the type A.B, it is the sibling A that must come first, as B is written within
            // A.
            for (auto* part = user.field(i)->message_type(); part; part = part->containing_type()) {
                if (part->file() == message.file() && part->containing_type() == message.containing_type()) {
                    emitAfterItsParts(*part);
                }
            }
        }
        for (int i = 0; i < user.nested_type_count(); ++i) emitSiblingsUsedBy(message, *user.nested_type(i));
    }

    void emitStruct(const pb::Descriptor& message) {
        _code.open("struct {}", message.name());
        emitTraits(message);
        // Nested enums and records precede the members, whose types may name them.
        for (int i = 0; i < message.enum_type_count(); ++i) emitEnum(*message.enum_type(i));
        for (int i = 0; i < message.nested_type_count(); ++i) emitAfterItsParts(*message.nested_type(i));
        for (int i = 0; i < message.field_count(); ++i) {
            // The empty braces start numbers at 0, so a field missing from the data has a defined
            // value.
            _code.line("{} {}{{}};", memberType(*message.field(i)), memberName(*message.field(i)));
        }
        _code.line("bool operator==(const {}&) const = default;", message.name());
        // Friends declared in the class body are found through their argument, so a call needs no
        // qualified name.
        _code.line("friend void decodeFields(ZV::Reader&, {}&);", message.name());
        _code.line("friend void encodeFields(ZV::Writer&, const {}&);", message.name());
        _code.close(";\n");
    }

    // Packets and rows are recognised by descriptor address. A record that is neither gets no
    // traits.
    void emitTraits(const pb::Descriptor& message) {
        const auto packet = std::ranges::find(_file.packets, &message, &PacketSchema::message);
        if (packet != _file.packets.end()) {
            _code.line("static constexpr int ID = {};", packet->id);
            _code.line("static constexpr std::string_view NAME = \"{}\";", message.name());
        }
        const auto table = std::ranges::find(_file.tables, &message, &TableSchema::row);
        if (table == _file.tables.end()) return;
        // A table without a key field also gets the integer TableKey, but no tableKey().
        const bool hasTextKey = table->key && table->key->type() == pb::FieldDescriptor::TYPE_STRING;
        _code.line("static constexpr std::string_view ROW_FORM = \"{}\";", message.name());
        _code.line("using TableKey = {};", hasTextKey ? "std::string_view" : "std::int64_t");
        if (table->key) _code.line("TableKey tableKey() const {{ return {}; }}", memberName(*table->key));
    }

    // Writes a struct named after the schema file, whose bind takes the objects that handle
    // packets and returns one binding for each packet of the protocol.
    void emitProtocol() {
        const std::string name = stemOf(_file.path);
        _code.open("struct {}", name);
        _code.line("static constexpr std::string_view NAME = \"{}\";\n", name);
        _code.line("template <class... Objects>");
        _code.open("static std::vector<ZV::PacketBinding> bind([[maybe_unused]] Objects&... objects)");
        _code.open("return");
        for (const PacketSchema& packet : _file.packets) emitBinding(packet);
        _code.close(";");
        _code.close();
        _code.close(";");
    }

    void emitBinding(const PacketSchema& packet) {
        // A client packet is not handled here, so its binding carries just id and name.
        if (!packet.isFromServer()) return _code.line("ZV::PacketBinding{{{}, \"{}\"}},", packet.id, packet.name());
        // The trailing decltype makes the lambda callable only with an object that has this
        // handler, so the binder can test each object at compile time instead of failing on the
        // first without it.
        _code.line(
            "ZV::{0}<{1}>(\"{2}\", [](auto& o, const {1}& p) -> decltype(void(o.{2}(p))) {{ o.{2}(p); }}, objects...),",
            packet.isUnhandled ? "bindUnhandled" : "bindHandler", qualifiedName(*packet.message),
            handlerName(packet.name()));
    }

    void emitTable(const TableSchema& table) {
        const std::string row = qualifiedName(*table.row);
        _code.open("namespace table");
        _code.line("inline constexpr TableName<{0}> {1}{{\"{1}\"}};", row, table.name);
        _code.close("\n");
        // Each getter name gives two overloads: without arguments it returns the table, with a key
        // one row. A table without getters still has its name constant above.
        for (const std::string& getter : table.getters) {
            _code.open("namespace ConfigManager");
            _code.line("const Table<{}>& {}();", row, getter);
            _code.line("Ptr<const {0}> {1}({0}::TableKey key);", row, getter);
            _code.close("\n");
        }
    }

    const SchemaSet& _schemas;
    const SchemaFile& _file;
    Code _code;
    std::set<const pb::Descriptor*> _started;
};

}  // namespace

std::string emitHeader(const SchemaSet& schemas, const SchemaFile& file) {
    return HeaderEmitter(schemas, file).emit();
}

}  // namespace codegen
