// How many pills a mount or a pair of wings has taken.
#pragma once

/// What the owner's appearances add to the two limits.
struct MountPillBonus {
    int inner = 0;
    int apti = 0;
};

struct MountPills {
    int step = 1;
    int innerNum = 0;
    int aptiNum = 0;
    MountPillBonus bonus{};
};
