// Whether the player has reached the level at which a function opens, whatever the server's list says.
#pragma once

namespace DupLevelGate {
bool reached(int funcId);
}  // namespace DupLevelGate
