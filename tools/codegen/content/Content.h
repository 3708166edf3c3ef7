// What is made from the JSON of content/. Both steps throw an InputError that names every faulty file and row.
#pragma once

#include <string>

#include "codegen/schema/SchemaSet.h"

namespace codegen {

/// Writes "texts/<file>.h" and "params/<file>.h" for the files of those two content folders.
void generateConstants(const std::string& contentFolder, const std::string& outFolder);

/// Writes "<table>.bin" for every declared table; nothing when any row is faulty.
/// `derivedFolder` holds further row files, which the art baker made from its recipes.
void bakeTables(const SchemaSet& schemas, const std::string& contentFolder, const std::string& outFolder,
                const std::string& derivedFolder = "");

}  // namespace codegen
