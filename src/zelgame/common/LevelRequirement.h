// Whether a player's levels meet a requirement of a level and of fly-ups, for the client's tests and the server's
// alike.
#pragma once

/// Where fly-ups are needed, the player must stand at the ordinary level cap, have flown up so often, and have the
/// level within the fly-up; otherwise the ordinary level alone counts.
struct LevelRequirement {
    static constexpr int LEVEL_FOR_FLYUP = 199;

    int level = 0;
    int flyups = 0;
    /// Within the fly-up; the level itself where none is given.
    int flyupLevel = 0;

    constexpr bool isMetBy(int playerLevel, int playerFlyups, int playerFlyupLevel) const {
        if (flyups <= 0) return playerLevel >= level;
        return playerLevel >= LEVEL_FOR_FLYUP && playerFlyups >= flyups && playerFlyupLevel >= flyupLevel;
    }
};
