/*
 * Parses the .proto files of some folders and turns their custom options into packet and table
 * descriptions. The constructor sends each file through addFile, which has Parser build a
 * descriptor and readMessageOptions fill a SchemaFile; checkRules then sees the whole set. Faults
 * are gathered along the way and thrown together. Descriptors belong to the pool inside the
 * Parser, and the find methods return pointers into _files, so no result may outlive the
 * SchemaSet.
 */
#include "codegen/schema/SchemaSet.h"

#include <filesystem>

#include <google/protobuf/compiler/importer.h>
#include <google/protobuf/descriptor.pb.h>
#include <google/protobuf/unknown_field_set.h>

#include "codegen/schema/SchemaRules.h"
#include "codegen/schema/Support.h"

namespace codegen {
namespace {

constexpr std::string_view OPTIONS_FILE = "Options.proto";

// The field numbers of Options.proto. This program is not compiled from it, so they arrive as unknown fields.
enum MessageOption { PACKET_ID = 50001, UNHANDLED = 50002, TABLE = 50003 };
// KEY may share 50001 with PACKET_ID because one extends the options of fields and the other those
// of messages.
enum FieldOption { KEY = 50001, REFERS = 50002 };
// These number the fields inside the message that a TABLE option holds, not options themselves.
enum TableOptionField { TABLE_NAME = 1, TABLE_GETTER = 2 };

// Gives 0 for an absent option, so absent and explicitly 0 look the same to callers. The option
// must be encoded as a varint.
std::int64_t numberOption(const pb::UnknownFieldSet& options, int number) {
    for (int i = 0; i < options.field_count(); ++i) {
        if (options.field(i).number() == number) return static_cast<std::int64_t>(options.field(i).varint());
    }
    return 0;
}

// Collects every occurrence, in order, which is how a repeated option is read. A nested message is
// length-delimited too, so its encoded bytes come out here as well.
std::vector<std::string> textOptions(const pb::UnknownFieldSet& options, int number) {
    std::vector<std::string> texts;
    for (int i = 0; i < options.field_count(); ++i) {
        if (options.field(i).number() == number) texts.push_back(options.field(i).length_delimited());
    }
    return texts;
}

std::string textOption(const pb::UnknownFieldSet& options, int number) {
    const auto texts = textOptions(options, number);
    return texts.empty() ? "" : texts.front();
}

// The option's value is itself an encoded message, so it is parsed once more into unknown fields.
// The key stays null when no field of the row is marked; if several are, the last one is kept.
TableSchema readTableOption(const pb::Descriptor& row, const std::string& encodedOption) {
    pb::UnknownFieldSet option;
    option.ParseFromString(encodedOption);
    TableSchema table{textOption(option, TABLE_NAME), textOptions(option, TABLE_GETTER), &row};
    for (int i = 0; i < row.field_count(); ++i) {
        if (isKeyField(*row.field(i))) table.key = row.field(i);
    }
    return table;
}

// A CS_ or SC_ name makes a message a packet even without an id; it is then recorded with id 0.
// Each TABLE option adds a table of its own, so one message can be the row of several.
void readMessageOptions(const pb::Descriptor& message, SchemaFile& file) {
    const pb::UnknownFieldSet& options = message.options().unknown_fields();
    const int id = static_cast<int>(numberOption(options, PACKET_ID));
    if (id != 0 || message.name().starts_with("CS_") || message.name().starts_with("SC_")) {
        file.packets.push_back({id, numberOption(options, UNHANDLED) != 0, &message});
    }
    for (const std::string& option : textOptions(options, TABLE))
        file.tables.push_back(readTableOption(message, option));
}

// The member pointer selects which list of each file to search. The first match in file order
// wins, and the pointer returned holds only while the vectors stay unchanged.
template <class Item, class Test>
Ptr<const Item> findInFiles(const std::vector<SchemaFile>& files, std::vector<Item> SchemaFile::* items, Test test) {
    for (const SchemaFile& file : files) {
        for (const Item& item : file.*items) {
            if (test(item)) return &item;
        }
    }
    return nullptr;
}

}  // namespace

class SchemaSet::Parser : pb::compiler::MultiFileErrorCollector {
public:
    // Each folder is mapped to the root, which lets files import each other by plain name. If two
    // folders hold the same name, the earlier folder's file is the one found.
    explicit Parser(const std::vector<std::string>& folders) {
        for (const std::string& folder : folders) _tree.MapPath("", folder);
        _database.RecordErrorsTo(this);
    }

    // Errors arrive through AddError while the pool loads the file, so _faults is set for just
    // that call. A name already loaded gives the same descriptor again.
    const pb::FileDescriptor* parse(const std::string& name, Faults& faults) {
        _faults = &faults;
        const pb::FileDescriptor* file = _pool.FindFileByName(name);
        _faults = nullptr;
        return file;
    }

    const pb::DescriptorPool& pool() const { return _pool; }

private:
    // Lines count from 0 here, so 4 is reported as 5; an error about a whole file comes as -1 and
    // shows as 0. Outside parse there is no place to report to, and the message is dropped.
    void AddError(const std::string& name, int line, int, const std::string& message) override {
        std::string path = name;
        _tree.VirtualFileToDiskFile(name, &path);
        if (_faults) _faults->addLine(fmt::format("{}:{}", path, line + 1), message);
    }

    pb::compiler::DiskSourceTree _tree;
    // Serves imports that are not in the folders, such as google/protobuf/descriptor.proto, from
    // the descriptors linked into the program.
    pb::DescriptorPoolDatabase _builtIn{*pb::DescriptorPool::generated_pool()};
    pb::compiler::SourceTreeDescriptorDatabase _database{&_tree, &_builtIn};
    // Must be declared after _database, as that must be after _tree and _builtIn: each is built
    // from the ones before it.
    pb::DescriptorPool _pool{&_database, _database.GetValidationErrorCollector()};
    Faults* _faults = nullptr;
};

SchemaSet::SchemaSet(const std::vector<std::string>& folders) : _parser(std::make_unique<Parser>(folders)) {
    Faults faults;
    for (const std::string& folder : folders) {
        for (const std::string& path : findFiles(folder, ".proto")) addFile(folder, path, faults);
    }
    // Stops before the rules when a file could not be read, since they would otherwise judge an
    // incomplete set.
    faults.throwIfAny();
    checkRules(*this, faults);
    faults.throwIfAny();
}

// Defined here because the unique_ptr needs the complete Parser to delete it.
SchemaSet::~SchemaSet() = default;

void SchemaSet::addFile(const std::string& folder, const std::string& path, Faults& faults) {
    const std::filesystem::path name = std::filesystem::path(path).lexically_relative(folder);
    if (name == OPTIONS_FILE) return;
    // The parser knows files by plain name only: "a/x.proto" in folder "a" becomes "x.proto", but
    // "a/b/x.proto" keeps a parent and is refused.
    if (name.has_parent_path()) return faults.add(path, "a schema must lie directly in {}", folder);
    const pb::FileDescriptor* descriptor = _parser->parse(name.string(), faults);
    if (!descriptor) return faults.add(path, "the schema cannot be read");
    // A second file of the same name resolves to the first folder's file and so to the same
    // descriptor, which is how the clash shows.
    if (const auto other = findFile(descriptor)) return faults.add(path, "{} has the same name", other->path);

    const std::string folderName = std::filesystem::path(path).parent_path().filename().string();
    // For "game/chat/Say.proto" the header is "chat/Say.h".
    SchemaFile file{path, fmt::format("{}/{}.h", folderName, stemOf(path)), descriptor};
    for (int i = 0; i < descriptor->message_type_count(); ++i) readMessageOptions(*descriptor->message_type(i), file);
    _files.push_back(std::move(file));
}

const pb::DescriptorPool& SchemaSet::pool() const {
    return _parser->pool();
}

std::vector<PacketSchema> SchemaSet::packets() const {
    std::vector<PacketSchema> all;
    for (const SchemaFile& file : _files) all.insert(all.end(), file.packets.begin(), file.packets.end());
    return all;
}

Ptr<const SchemaFile> SchemaSet::findFile(const pb::FileDescriptor* descriptor) const {
    for (const SchemaFile& file : _files) {
        if (file.descriptor == descriptor) return &file;
    }
    return nullptr;
}

Ptr<const PacketSchema> SchemaSet::findPacket(int id) const {
    return findInFiles(_files, &SchemaFile::packets, [id](const PacketSchema& packet) { return packet.id == id; });
}

Ptr<const PacketSchema> SchemaSet::findPacket(std::string_view name) const {
    return findInFiles(_files, &SchemaFile::packets,
                       [name](const PacketSchema& packet) { return packet.name() == name; });
}

Ptr<const TableSchema> SchemaSet::findTable(std::string_view name) const {
    return findInFiles(_files, &SchemaFile::tables, [name](const TableSchema& table) { return table.name == name; });
}

std::string referredTable(const pb::FieldDescriptor& field) {
    return textOption(field.options().unknown_fields(), REFERS);
}

bool isKeyField(const pb::FieldDescriptor& field) {
    return numberOption(field.options().unknown_fields(), KEY) != 0;
}

}  // namespace codegen
