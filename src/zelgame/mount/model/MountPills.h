// The pills that another player's mount or wings have taken, as a look at that player tells them.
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
