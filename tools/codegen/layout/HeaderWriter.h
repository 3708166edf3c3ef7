// Writes the header that gives a layout's named widgets as typed members.
#pragma once

#include <string>

#include "codegen/layout/Members.h"

namespace layoutgen {

std::string writeHeader(const std::string& layoutName, const Member& layout);

}  // namespace layoutgen
