// Runs the jobs whose input has changed, on all cores, and removes the files that no job makes any more.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "art/draw/Geometry.h"

namespace art {

struct Asset {
    std::string path;  ///< below the assets folder
    std::string bytes;
};
using Assets = std::vector<Asset>;

struct Job {
    std::string input;  ///< all that the result depends on
    std::function<Assets()> make;
};

struct BakeReport {
    int jobsRun = 0;
    std::vector<std::string> errors;
};

/// A ledger in the assets folder remembers what each input made; another `version` voids it.
BakeReport bake(const std::vector<Job>& jobs, const std::string& assetFolder, std::uint64_t version);

}  // namespace art
