// The sample game's art recipes and tables as they stand, for the checks that read them.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "art/recipe/Recipe.h"

namespace artSample {

const std::filesystem::path CONTENT = VELMIRA_CONTENT_DIR;

/// Every recipe of the art, by the name of what it makes.
std::map<std::string, art::Recipe> allRecipes();
/// The rows of one table in every feature's folder.
std::vector<nlohmann::json> rowsOf(const std::string& table);
/// The first layer of a model's recipe: the figure that it bakes.
const art::Layer& figureOf(const std::map<std::string, art::Recipe>& recipes, int model);
/// The model that a picture's recipe draws, if it draws one.
std::string modelDrawnBy(const std::map<std::string, art::Recipe>& recipes, const std::string& picture);

}  // namespace artSample
