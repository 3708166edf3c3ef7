// The names that a new player is offered, and the rules that a typed one must meet.
#pragma once

#include <optional>
#include <string>

namespace PlayerNames {

constexpr int MOST_CHARACTERS = 6;

std::string makeRandom(int sex);
/// The id of the text that says what is wrong with the name, if anything is.
std::optional<int> findFault(const std::string& name);

}  // namespace PlayerNames
