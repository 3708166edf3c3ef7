// Turns recipes into the files that docs/asset-formats.md describes.
#pragma once

#include <functional>

#include "art/draw/Canvas.h"
#include "art/output/Bakery.h"
#include "art/recipe/Recipe.h"

namespace art {

/// Runs one recipe's work; an error, or an option left unread, is thrown with the recipe's file and line.
void following(const Recipe& recipe, const std::function<void()>& work);

/// The file or files of a recipe, by its name's extension.
Assets makeAssets(const Recipe& recipe);
/// `path` has no extension.
Assets makeSheet(const std::string& path, const std::vector<Recipe>& frames);
/// Trims and packs frames that are drawn around the same origin.
std::string encodeCsprite(const std::vector<Canvas>& frames, Point origin);

}  // namespace art
