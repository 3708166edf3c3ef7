// Reads the content folder and lists the jobs that bake it.
#pragma once

#include <string>
#include <vector>

#include "art/output/Bakery.h"

namespace art {

/// Throws for a malformed recipe and for a name that two recipes claim.
std::vector<Job> planJobs(const std::string& contentFolder);
/// Changes with any C++ file below the folders.
std::uint64_t fingerprintOfSources(const std::vector<std::string>& folders);

}  // namespace art
