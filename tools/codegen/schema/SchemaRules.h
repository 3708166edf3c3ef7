// What a schema must obey beyond the Protocol Buffers language.
#pragma once

namespace codegen {

class Faults;
class SchemaSet;

void checkRules(const SchemaSet& schemas, Faults& faults);

}  // namespace codegen
