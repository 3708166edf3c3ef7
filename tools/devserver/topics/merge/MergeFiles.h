// The file of the activities after a merge: their goods, gifts, pay rows, targets, awards and offered pets.
#pragma once

#include <nlohmann/json_fwd.hpp>

namespace dev::MergeFiles {

/// Throws when the file is missing or broken.
nlohmann::json read();

}  // namespace dev::MergeFiles
