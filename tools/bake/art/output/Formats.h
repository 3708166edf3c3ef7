// Turns recipes into the files that docs/asset-formats.md describes.
#pragma once

#include <functional>

#include <nlohmann/json_fwd.hpp>

#include "art/draw/Canvas.h"
#include "art/output/Bakery.h"
#include "art/recipe/Recipe.h"

namespace art {

/// Runs work on a recipe, and puts the recipe's file and line before any error.
void blaming(const Recipe& recipe, const std::function<void()>& work);
/// The same for the last work on a recipe, after which an option that nothing has read is an error.
void following(const Recipe& recipe, const std::function<void()>& work);

/// The file or files of a recipe, by its name's extension.
Assets makeAssets(const Recipe& recipe);
/// `path` has no extension.
Assets makeSheet(const std::string& path, const std::vector<Recipe>& frames);
/// Trims and packs frames that are drawn around the same origin. Frames with the same pixels share one place.
std::string encodeCsprite(int frameCount, Point origin, const std::function<Canvas(int index)>& drawFrame);
/// One frame that is the whole picture, as a map block is.
std::string encodeStillCsprite(const Canvas& picture);
/// The fields of the table "effect" that follow from a ".csprite" recipe.
nlohmann::json effectRow(const Recipe& recipe);

}  // namespace art
