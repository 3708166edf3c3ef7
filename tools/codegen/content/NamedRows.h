// The two tables whose rows have names that become C++ constants: texts and system parameters.
#pragma once

#include <string>
#include <vector>

#include "codegen/content/RowFile.h"

namespace codegen {

/// The rows of "texts/" below the content folder, in the form of the table `language`.
std::vector<RowFile> readLanguageRows(const std::string& contentFolder, Faults& faults);
/// The rows of "params/" below the content folder, in the form of the table `system_param`.
std::vector<RowFile> readSystemParamRows(const std::string& contentFolder, Faults& faults);

}  // namespace codegen
