/*
 * Bakes the content's JSON rows into one binary file for each table of the schemas. TableBaker's
 * constructor makes a slot per table, read fills the slots and runs the checks, and write packs
 * them, so the calls must come in that order. On its way through addRow a row is encoded at once,
 * while its references, and the row itself if its table has further rules, are set aside. Those
 * checks need complete tables and therefore wait until the last file is read. Faults gather in one
 * shared list until the end of read.
 */
#include <map>

#include "codegen/content/ArenaRules.h"
#include "codegen/content/Content.h"
#include "codegen/content/DungeonRules.h"
#include "codegen/content/FieldRules.h"
#include "codegen/content/LayoutRules.h"
#include "codegen/content/ModelRules.h"
#include "codegen/content/NamedRows.h"
#include "codegen/content/OpeningRules.h"
#include "codegen/content/RowEncoder.h"
#include "codegen/content/TerritoryRules.h"
#include "platform/net/codec/TableFile.h"

namespace codegen {
namespace {

constexpr std::string_view LANGUAGE_TABLE = "language";
constexpr std::string_view PARAM_TABLE = "system_param";

class TableBaker {
public:
    explicit TableBaker(const SchemaSet& schemas) : _schemas(schemas) {
        for (const SchemaFile& file : schemas.files()) {
            for (const TableSchema& table : file.tables) {
                // Each table gets its slot here, with or without rows. The lookup in addRows
                // relies on that, and write makes a file for an empty table too.
                _tables.try_emplace(table.name);
                // These tables have an entry even when they have no rows; others gain theirs in
                // addRow with the first row.
                if (isArenaTable(table.name) || isOpeningTable(table.name) || isModelTable(table.name))
                    _checkedRows.try_emplace(table.name);
            }
        }
    }

    void read(const std::string& contentFolder, const std::string& derivedFolder) {
        for (const RowFile& file : readLanguageRows(contentFolder, _faults)) addRows(LANGUAGE_TABLE, file);
        for (const RowFile& file : readSystemParamRows(contentFolder, _faults)) addRows(PARAM_TABLE, file);
        for (const std::string& path : findFiles(contentFolder + "/tables", ".json")) {
            const std::string name = stemOf(path);
            if (name == LANGUAGE_TABLE || name == PARAM_TABLE) {
                _faults.add(path, "texts belong in texts/ and system parameters in params/");
            } else {
                addRows(name, readRowFile(path, _faults));
            }
        }
        // Derived rows take the same path as written ones, so a key that both define is a
        // duplicate.
        for (const std::string& path : findFiles(derivedFolder, ".json")) {
            addRows(stemOf(path), readRowFile(path, _faults));
        }
        // A row may refer to a table that is read after its own, so keys are looked up only now.
        checkReferences();
        for (const auto& [name, rows] : _layoutRows) checkTableLayout(name, rows, _faults);
        checkDungeonTables(_checkedRows, _faults);
        checkArenaTables(_checkedRows, _faults);
        checkTerritoryTables(_checkedRows, _faults);
        checkFieldTables(_checkedRows, _faults);
        checkOpeningTables(_checkedRows, _faults);
        checkModelTables(_checkedRows, _faults);
        // Throwing before write leaves the files of the last bake untouched.
        _faults.throwIfAny();
    }

    void write(const std::string& outFolder) const {
        std::vector<std::string> paths;
        for (const auto& [name, table] : _tables) {
            paths.push_back(fmt::format("{}/{}.bin", outFolder, name));
            writeIfChanged(paths.back(), ZV::packTableFile(table.encodedRows));
        }
        // With the folder "out" the search starts behind "out/": "out/map/a.bin" has a further
        // slash and is kept, while "out/old.bin" has none and goes, unless a table was just
        // written there.
        for (const std::string& path : findFiles(outFolder, ".bin")) {
            // Folders below hold what others bake.
            if (path.find('/', outFolder.size() + 1) != path.npos) paths.push_back(path);
        }
        removeOthers(outFolder, ".bin", paths);
    }

private:
    struct Rows {
        std::string firstFile;
        std::vector<std::string> encodedRows;
        /// Keys are in their JSON spelling, which tells "102" from 102.
        std::map<std::string, std::string> placeByKey;
    };

    void addRows(std::string_view name, const RowFile& file) {
        const auto schema = _schemas.findTable(name);
        if (!schema) return _faults.add(file.path, "no schema declares a table {}", name);
        Rows& table = _tables.at(schema->name);
        if (table.firstFile.empty()) {
            table.firstFile = file.path;
        } else if (!schema->key) {
            // Position is the only identity of these rows, and with two files it would depend on
            // the order of reading.
            return _faults.add(file.path, "{} is read by position, so all its rows belong in {}", name,
                               table.firstFile);
        }
        for (std::size_t i = 0; i < file.rows.size(); ++i) addRow(*schema, table, file.rows[i], file.placeOf(i));
    }

    void addRow(const TableSchema& schema, Rows& table, const Json& row, const std::string& place) {
        // The early return also protects the lookup of the key below: operator[] on a const Json
        // requires that the key exists.
        if (schema.key && !row.contains(schema.key->name())) {
            return _faults.add(place, "the key {} is missing", schema.key->name());
        }
        // The row is stored first, so that the size of the list is its position, counted from 1,
        // in the lines that follow.
        table.encodedRows.push_back(encodeRow(*schema.row, row, place, _faults, _references));
        if (hasLayoutRules(schema.name)) {
            checkRowLayout(schema.name, row, table.encodedRows.size(), place, _faults);
            _layoutRows[schema.name].emplace_back(row, place);
        }
        if (isDungeonTable(schema.name) || isArenaTable(schema.name) || isTerritoryTable(schema.name) ||
            isFieldTable(schema.name) || isOpeningTable(schema.name) || isModelTable(schema.name)) {
            _checkedRows[schema.name].emplace_back(row, place);
        }
        // Without a key field the position serves as key: the third row is "3", and a reference
        // with the number 3 finds it.
        const std::string key = schema.key ? row[schema.key->name()].dump() : std::to_string(table.encodedRows.size());
        // try_emplace keeps the first place, which the fault for a duplicate then names.
        const auto [first, isNew] = table.placeByKey.try_emplace(key, place);
        if (!isNew) _faults.add(place, "key {} of {} is already defined in {}", key, schema.name, first->second);
    }

    void checkReferences() {
        for (const Reference& reference : _references) {
            const std::string key = reference.key.dump();
            // Both sides use the JSON spelling, so the text "102" does not find a row with the
            // number 102. The table must be one of the schemas', or at() throws.
            if (!_tables.at(reference.table).placeByKey.contains(key)) {
                _faults.add(reference.place, "{} has no row {}", reference.table, key);
            }
        }
    }

    // Only referred to, so the schemas must outlive the baker.
    const SchemaSet& _schemas;
    Faults _faults;
    std::map<std::string, Rows> _tables;
    std::vector<Reference> _references;
    std::map<std::string, std::vector<std::pair<Json, std::string>>> _layoutRows;
    /// Rows of the tables whose rules span rows or tables.
    std::map<std::string, PlacedRows, std::less<>> _checkedRows;
};

}  // namespace

void bakeTables(const SchemaSet& schemas, const std::string& contentFolder, const std::string& outFolder,
                const std::string& derivedFolder) {
    TableBaker baker(schemas);
    baker.read(contentFolder, derivedFolder);
    baker.write(outFolder);
}

}  // namespace codegen
