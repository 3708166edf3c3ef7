/*
 * Turns a schema set into C++: for one group it writes a header per schema file and spreads the
 * codec over a fixed number of sources, and for the game it does so twice and adds two catalogues.
 * Both the units and the catalogues take their names from unitNames, so the sources written and
 * the sources listed agree. The unit count must be at least 1, because it is the divisor that
 * picks a file's unit.
 */
#include "codegen/emit/Generate.h"

#include <numeric>

#include "codegen/emit/Emit.h"
#include "codegen/schema/Support.h"

namespace codegen {
namespace {

std::vector<std::string> unitNames(const std::string& group, int unitCount) {
    std::vector<std::string> names;
    for (int i = 0; i < unitCount; ++i) names.push_back(group + std::to_string(i));
    return names;
}

}  // namespace

void generateGroup(const SchemaSet& schemas, const std::string& group, int unitCount, const std::string& outFolder) {
    std::vector<std::vector<const SchemaFile*>> units(unitCount);
    std::vector<std::string> headers;
    for (const SchemaFile& file : schemas.files()) {
        if (!file.header.starts_with(group + "/")) continue;
        headers.push_back(outFolder + "/" + file.header);
        writeIfChanged(headers.back(), emitHeader(schemas, file));
        // The sum of the path's characters picks the unit: "schema/a.h" sums to 919, which with 8
        // units gives unit 7. Nothing here depends on the other files, so adding one moves none.
        units[std::accumulate(file.header.begin(), file.header.end(), 0U) % units.size()].push_back(&file);
    }
    // The list also holds headers whose text did not change, so this must come after the loop has
    // gathered them all.
    removeOthers(outFolder + "/" + group, ".h", headers);

    const std::vector<std::string> names = unitNames(group, unitCount);
    for (std::size_t i = 0; i < units.size(); ++i) {
        // A unit without files is written too, because the catalogues name every unit.
        writeIfChanged(fmt::format("{}/codec/{}.cpp", outFolder, names[i]), emitUnit(names[i], units[i]));
    }
}

void generateGame(const SchemaSet& schemas, int unitCount, const std::string& outFolder) {
    generateGroup(schemas, "protocol", unitCount, outFolder);
    generateGroup(schemas, "schema", unitCount, outFolder);
    writeIfChanged(outFolder + "/codec/packets.cpp", emitPacketCatalogue(unitNames("protocol", unitCount)));
    writeIfChanged(outFolder + "/codec/tables.cpp", emitTableCatalogue(unitNames("schema", unitCount)));
}

}  // namespace codegen
