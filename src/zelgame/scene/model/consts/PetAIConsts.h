// How pets fight.
#pragma once

namespace PetAIConsts {

enum class PetType { Remote = 1, Warrior = 2 };

constexpr double PetRushSpeed = 650;

}  // namespace PetAIConsts
