// Bakes a figure as a model: one animation file for each action, and the row of the table "frame" that lists them.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include "art/output/Bakery.h"
#include "art/recipe/Recipe.h"

namespace art {

/// For a recipe named "model/<id>".
std::vector<Job> modelJobs(const Recipe& recipe);
nlohmann::json modelRow(const Recipe& recipe);

}  // namespace art
