// A small synthesiser for the sample game's sounds and music.
#pragma once

#include <string>
#include <vector>

#include "art/recipe/Recipe.h"

namespace art {

constexpr int SAMPLE_RATE = 22050;

/// Mono samples from -1 to 1: all the recipe's layers, mixed.
std::vector<float> synthesise(const Recipe& recipe);
std::string encodeOgg(const std::vector<float>& samples);

}  // namespace art
