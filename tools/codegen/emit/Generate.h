// Writes all that is generated from a set of schemas.
#pragma once

#include <string>

#include "codegen/schema/SchemaSet.h"

namespace codegen {

/// For the schemas that lie in folders named `group`: "<group>/<file>.h" for each, and their codec spread over the
/// sources "codec/<group><n>.cpp", n from 0 to unitCount - 1. A file stays in its unit whatever else is added.
void generateGroup(const SchemaSet& schemas, const std::string& group, int unitCount, const std::string& outFolder);

/// Generates the groups "protocol" and "schema", and "codec/packets.cpp" and "codec/tables.cpp", which list them.
void generateGame(const SchemaSet& schemas, int unitCount, const std::string& outFolder);

}  // namespace codegen
