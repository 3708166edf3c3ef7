// The C++ that is generated from schemas.
#pragma once

#include <string>
#include <vector>

#include "codegen/schema/SchemaSet.h"

namespace codegen {

/// One file's aggregates, its protocol's handler binding and its tables' getters.
std::string emitHeader(const SchemaSet& schemas, const SchemaFile& file);

/// The codec of some files as one source, and `<unit>Packets` and `<unit>Tables`, which list what they declare.
std::string emitUnit(const std::string& unit, const std::vector<const SchemaFile*>& files);
/// `ZV::allPackets` and `allTables`, gathered from the units.
std::string emitPacketCatalogue(const std::vector<std::string>& units);
std::string emitTableCatalogue(const std::vector<std::string>& units);

/// A skeleton of a controller's network code: a request for each client packet, then a handler for each server packet.
std::string emitStubs(const SchemaFile& protocol);

}  // namespace codegen
