// The rhythm of the guild windows' press-and-hold count buttons.
#pragma once

namespace GuildSteppers {

/// Every 0.2 s, every 0.1 s once held over 1 s, every 0.05 s over 2 s.
inline double rhythm(double secondsHeld) {
    if (secondsHeld > 2) return 0.05;
    if (secondsHeld > 1) return 0.1;
    return 0.2;
}

}  // namespace GuildSteppers
