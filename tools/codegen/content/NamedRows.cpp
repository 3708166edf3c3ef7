/*
 * Reads the rows of two content folders and gives them two forms: table rows without their names,
 * and headers in which each name is a constant that holds its row's id. Both forms start from
 * readNamedRows, which checks a whole folder before it returns, so the later steps take fields
 * without testing for them. A NamedTable holds what differs between texts and parameters.
 */
#include "codegen/content/NamedRows.h"

#include <algorithm>
#include <map>
#include <utility>

#include "codegen/content/Content.h"
#include "codegen/emit/Code.h"

namespace codegen {
namespace {

/// The C++ type that a parameter is read as, judged from its value.
std::string paramType(const Json& value) {
    // Floats are sorted out first because is_number holds for them too. A whole number gets the
    // narrower type that fits: 5 is an int, 3000000000 a std::int64_t.
    if (value.is_number_float()) return "double";
    if (value.is_number()) return std::in_range<int>(value.get<std::int64_t>()) ? "int" : "std::int64_t";
    if (value.is_string()) return "std::string";
    if (!value.is_array()) return value.contains("tid") ? "RewardRecord" : "ParamValue";

    std::string element;
    for (const Json& each : value) {
        // An empty list says nothing about its element type and would read as std::vector<int>.
        // Skipped, it lets [[], [1.5]] become std::vector<std::vector<double>> instead of a mix.
        if (each.is_array() && each.empty() && value.size() > 1) continue;
        const std::string type = paramType(each);
        const bool areNumbers = each.is_number() && value.front().is_number() && element != "ParamValue";
        // Differing number types widen to double, so [1, 2.5] gives std::vector<double>. Any other
        // mix gives ParamValue, and that sticks: in [1, "a", 2] the last number no longer changes
        // it.
        element = element.empty() || element == type ? type : areNumbers ? "double" : "ParamValue";
    }
    return fmt::format("std::vector<{}>", element.empty() ? "int" : element);
}

// Wraps a value of any depth in one uniform shape, where the key tells the kind. {"a": [1, "x"]}
// becomes a list of one entry, which has the name "a" and a list of {"number": 1} and {"text":
// "x"}. Entries of an array get no name, though items() offers their index as one.
Json toParamValue(const Json& value) {
    if (value.is_primitive()) return Json{{value.is_string() ? "text" : "number", value}};
    Json list = Json::array();
    for (const auto& [name, element] : value.items()) {
        list.push_back(toParamValue(element));
        if (value.is_object()) list.back()["name"] = name;
    }
    return Json{{"list", std::move(list)}};
}

struct NamedTable {
    std::string folder;
    std::string nameSpace;
    std::string valueField;
    std::string header;
    // Gives the type of a row's constant: the same for all texts, but for parameters dependent on
    // the value.
    std::string (*constantType)(const Json& value);
};

const NamedTable TEXTS{"texts", "text", "text", "core/utils/Lang.h", [](const Json&) { return std::string("int"); }};
const NamedTable PARAMS{"params", "param", "parameter", "core/managers/SystemParam.h",
                        [](const Json& value) { return fmt::format("SystemParam<{}>", paramType(value)); }};

// Counting the fields rejects unknown ones: a parameter with both optional fields must have
// exactly four, and a text with an "explain" fails because only PARAMS allows it. The table is
// recognised by its address, so pass TEXTS or PARAMS themselves and never a copy.
bool isWellFormed(const Json& row, const NamedTable& table) {
    const bool hasName = row.contains("name");
    if (hasName && !(row["name"].is_string() && isIdentifier(row["name"].get<std::string>()))) return false;
    // A parameter may say what it stands for, in words that the game shows.
    const bool hasExplain = &table == &PARAMS && row.contains("explain");
    if (hasExplain && !row["explain"].is_string()) return false;
    return row.size() == 2U + hasName + hasExplain && row.contains(table.valueField) && row.contains("id") &&
           row["id"].is_number_integer();
}

/// Throws when a row is malformed, or an id or a name is defined twice.
std::vector<RowFile> readNamedRows(const std::string& contentFolder, const NamedTable& table, Faults& faults) {
    std::vector<RowFile> files;
    // Shared by all files of the folder, so an id or name must be unique across them and not just
    // within its file.
    std::map<std::string, std::string> firstPlaces;
    for (const std::string& path : findFiles(contentFolder + "/" + table.folder, ".json")) {
        const RowFile& file = files.emplace_back(readRowFile(path, faults));
        for (std::size_t i = 0; i < file.rows.size(); ++i) {
            const Json& row = file.rows[i];
            const std::string place = file.placeOf(i);
            if (!isWellFormed(row, table)) {
                faults.add(place, "expected an integer \"id\", a \"{}\" and perhaps an identifier as \"name\"",
                           table.valueField);
                continue;
            }
            for (const char* field : {"id", "name"}) {
                if (!row.contains(field)) continue;
                // The field's name leads the key, which keeps ids and names apart, as in `id 5`
                // and `name "start"`. try_emplace leaves an earlier entry as it is, so each
                // repetition is reported against the first place.
                const auto [first, isNew] = firstPlaces.try_emplace(field + (" " + row[field].dump()), place);
                if (!isNew)
                    faults.add(place, "{} {} is already defined in {}", table.nameSpace, first->first, first->second);
            }
        }
    }
    // Thrown only after the last file, so that one run reports the faults of the whole folder.
    faults.throwIfAny();
    return files;
}

/// The wording and the values are left out, so that changing one rebuilds nothing.
std::string emitConstants(const RowFile& file, const NamedTable& table) {
    Code code;
    code.line("// Generated from {}/{}.json.", table.folder, stemOf(file.path));
    code.line("#pragma once\n");
    code.include(table.header);
    code.open("namespace {}", table.nameSpace);
    for (const Json& row : file.rows) {
        if (!row.contains("name")) continue;
        // Yields a line such as `inline constexpr int start{5};`. For a parameter the type follows
        // the value, so a change from 5 to 5.5 does alter the header.
        code.line("inline constexpr {} {}{{{}}};", table.constantType(row[table.valueField]),
                  row["name"].get<std::string>(), row["id"].dump());
    }
    code.close();
    return code.text();
}

}  // namespace

std::vector<RowFile> readLanguageRows(const std::string& contentFolder, Faults& faults) {
    std::vector<RowFile> files = readNamedRows(contentFolder, TEXTS, faults);
    for (RowFile& file : files) {
        for (Json& row : file.rows) row = Json{{"id", row["id"]}, {"language", row[TEXTS.valueField]}};
    }
    return files;
}

std::vector<RowFile> readSystemParamRows(const std::string& contentFolder, Faults& faults) {
    std::vector<RowFile> files = readNamedRows(contentFolder, PARAMS, faults);
    for (RowFile& file : files) {
        for (Json& row : file.rows) {
            // Built apart from the row, because "explain" is still read from the old row before it
            // is replaced.
            Json baked{{"id", row["id"]}, {"parameter", toParamValue(row[PARAMS.valueField])}};
            if (row.contains("explain")) baked["explain"] = row["explain"];
            row = std::move(baked);
        }
    }
    return files;
}

void generateConstants(const std::string& contentFolder, const std::string& outFolder) {
    for (const NamedTable* table : {&TEXTS, &PARAMS}) {
        Faults faults;
        const std::string folder = outFolder + "/" + table->folder;
        std::vector<std::string> headers;
        // The whole folder is read and checked before the loop begins, so a faulty folder throws
        // before any of its headers is written.
        for (const RowFile& file : readNamedRows(contentFolder, *table, faults)) {
            headers.push_back(fmt::format("{}/{}.h", folder, stemOf(file.path)));
            writeIfChanged(headers.back(), emitConstants(file, *table));
        }
        removeOthers(folder, ".h", headers);
    }
}

}  // namespace codegen
