// The parsed and checked schemas of some folders: the description of every packet and table, for tools and tests.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <google/protobuf/descriptor.h>

#include "platform/base/Ptr.h"

namespace codegen {

namespace pb = google::protobuf;

class Faults;

struct PacketSchema {
    int id = 0;
    bool isUnhandled = false;
    const pb::Descriptor* message = nullptr;

    const std::string& name() const { return message->name(); }
    bool isFromServer() const { return name().starts_with("SC_"); }
};

struct TableSchema {
    std::string name;
    std::vector<std::string> getters;
    const pb::Descriptor* row = nullptr;
    /// Null when rows are found by position.
    const pb::FieldDescriptor* key = nullptr;
};

struct SchemaFile {
    std::string path;
    /// How C++ includes what is generated from it: the name of its folder, then its own.
    std::string header;
    const pb::FileDescriptor* descriptor = nullptr;
    std::vector<PacketSchema> packets;
    std::vector<TableSchema> tables;
};

class SchemaSet {
public:
    /// Reads every .proto file of the folders, which import each other by plain file name. Throws an InputError.
    explicit SchemaSet(const std::vector<std::string>& folders);
    ~SchemaSet();

    const std::vector<SchemaFile>& files() const { return _files; }
    const pb::DescriptorPool& pool() const;
    std::vector<PacketSchema> packets() const;

    Ptr<const SchemaFile> findFile(const pb::FileDescriptor* descriptor) const;
    Ptr<const PacketSchema> findPacket(int id) const;
    Ptr<const PacketSchema> findPacket(std::string_view name) const;
    Ptr<const TableSchema> findTable(std::string_view name) const;

private:
    class Parser;

    void addFile(const std::string& folder, const std::string& path, Faults& faults);

    std::unique_ptr<Parser> _parser;
    std::vector<SchemaFile> _files;
};

/// The table whose keys a field holds; empty when it names none.
std::string referredTable(const pb::FieldDescriptor& field);
bool isKeyField(const pb::FieldDescriptor& field);

}  // namespace codegen
