/*
 * Writes the sources behind the generated headers. emitUnit gives a group of schema files their
 * codecs and getters, and closes with two functions that append the unit's packets and tables to a
 * list. emitCatalogue writes the source that calls these functions for all units and keeps the
 * joined list. The two sides meet only at link time, through names built from unit and list name,
 * so a change to one must be made in the other.
 */
#include "codegen/emit/Code.h"
#include "codegen/emit/Emit.h"
#include "codegen/emit/Names.h"
#include "codegen/schema/Support.h"

namespace codegen {
namespace {

constexpr std::string_view PACKET_CATALOGUE_HEADER = "platform/net/codec/PacketCatalogue.h";
constexpr std::string_view TABLE_HEADER = "core/managers/Table.h";

void emitDecoder(Code& code, const pb::Descriptor& message) {
    // A record without fields leaves `out` unused, hence the attribute.
    code.open("void decodeFields(ZV::Reader& in, [[maybe_unused]] {}& out)", qualifiedName(message));
    // Loop and switch share one brace, so a single close ends both. The break in a case leaves
    // only the switch, and the loop goes on to the next field.
    code.open("while (in.next()) switch (in.field())");
    for (int i = 0; i < message.field_count(); ++i) {
        const pb::FieldDescriptor& field = *message.field(i);
        const char* read = field.type() == pb::FieldDescriptor::TYPE_BYTES ? "readBytes" : "read";
        code.line("case {}: in.{}(out.{}); break;", field.number(), read, memberName(field));
    }
    // A field number that the schema does not know is passed over, so data from a newer schema can
    // still be read.
    code.line("default: in.skip();");
    code.close();
    code.close("\n");
}

void emitEncoder(Code& code, const pb::Descriptor& message) {
    code.open("void encodeFields([[maybe_unused]] ZV::Writer& out, [[maybe_unused]] const {}& in)",
              qualifiedName(message));
    for (int i = 0; i < message.field_count(); ++i) {
        code.line("out.write({}, in.{});", message.field(i)->number(), memberName(*message.field(i)));
    }
    code.close("\n");
}

// Nested records need their own pair of functions, since the header declares one in each struct.
void emitCodec(Code& code, const pb::Descriptor& message) {
    for (int i = 0; i < message.nested_type_count(); ++i) emitCodec(code, *message.nested_type(i));
    emitDecoder(code, message);
    emitEncoder(code, message);
}

void emitGetters(Code& code, const TableSchema& table) {
    const std::string row = qualifiedName(*table.row);
    for (const std::string& getter : table.getters) {
        code.line("const Table<{}>& ConfigManager::{}() {{ return getConfig(table::{}); }}", row, getter, table.name);
        // The keyed overload looks up its row through the one without arguments, written just
        // before.
        code.line("Ptr<const {0}> ConfigManager::{1}({0}::TableKey key) {{ return {1}().find(key); }}\n", row, getter);
    }
}

// Both functions are written even if the unit has no packets or no tables, because the catalogues
// call them for each unit they are given.
void emitLists(Code& code, const std::string& unit, const std::vector<const SchemaFile*>& files) {
    code.open("void {}Packets([[maybe_unused]] std::vector<ZV::PacketInfo>& list)", unit);
    for (const SchemaFile* file : files) {
        for (const PacketSchema& packet : file->packets) {
            // The third entry is the stem of the schema's path, which is also the name of the
            // protocol's struct in the header.
            code.line("list.push_back({{{0}, \"{1}\", \"{2}\", ZV::reencode<{3}>}});", packet.id, packet.name(),
                      stemOf(file->path), qualifiedName(*packet.message));
        }
    }
    code.close("\n");
    code.open("void {}Tables([[maybe_unused]] std::vector<TableInfo>& list)", unit);
    for (const SchemaFile* file : files) {
        for (const TableSchema& table : file->tables) {
            code.line("list.push_back({{\"{0}\", \"{1}\", createTable<{2}>}});", table.name, table.row->name(),
                      qualifiedName(*table.row));
        }
    }
    code.close();
}

std::string emitCatalogue(std::string_view header, std::string_view info, std::string_view function,
                          std::string_view listName, const std::vector<std::string>& units) {
    Code code;
    code.line("// Generated.");
    code.include(header);
    // Declares the units' functions in place, so they need no header. For a unit "Game" and the
    // list "Packets" the name is GamePackets.
    for (const std::string& unit : units) code.line("void {}{}(std::vector<{}>&);", unit, listName, info);
    code.open("const std::vector<{}>& {}()", info, function);
    // The list is built by a lambda that is called on the spot. As the initializer of a local
    // static it runs once, on the first call, even with several threads.
    code.open("static const auto all = []");
    code.line("std::vector<{}> list;", info);
    for (const std::string& unit : units) code.line("{}{}(list);", unit, listName);
    code.line("return list;");
    code.close("();");
    code.line("return all;");
    code.close();
    return code.text();
}

}  // namespace

std::string emitUnit(const std::string& unit, const std::vector<const SchemaFile*>& files) {
    Code code;
    code.line("// Generated.");
    code.include(TABLE_HEADER);
    code.include(PACKET_CATALOGUE_HEADER);
    code.include("platform/net/codec/Reader.h");
    code.include("platform/net/codec/Writer.h");
    for (const SchemaFile* file : files) code.include(file->header);
    for (const SchemaFile* file : files) {
        // The codec's functions are the structs' friends, so they are defined in the structs' namespace.
        const std::vector<std::string> scopes = namespacesOf(*file->descriptor);
        for (const std::string& scope : scopes) code.open("namespace {}", scope);
        for (int i = 0; i < file->descriptor->message_type_count(); ++i) {
            emitCodec(code, *file->descriptor->message_type(i));
        }
        for (std::size_t i = 0; i < scopes.size(); ++i) code.close("\n");
        for (const TableSchema& table : file->tables) emitGetters(code, table);
    }
    // Written after the namespaces are closed, since the catalogue declares these functions at
    // global scope.
    emitLists(code, unit, files);
    return code.text();
}

// A qualified name can only be defined if it was declared before, which the catalogue's header has
// to do for ZV::allPackets.
std::string emitPacketCatalogue(const std::vector<std::string>& units) {
    return emitCatalogue(PACKET_CATALOGUE_HEADER, "ZV::PacketInfo", "ZV::allPackets", "Packets", units);
}

std::string emitTableCatalogue(const std::vector<std::string>& units) {
    return emitCatalogue(TABLE_HEADER, "TableInfo", "allTables", "Tables", units);
}

}  // namespace codegen
