// What the two windows share in which the player picks an attack mode.
#pragma once

#include <string>

namespace AttackModeRules {

/// Tells the player why not.
bool checkCanChangeMode();
std::string getModeName(int mode);

}  // namespace AttackModeRules
