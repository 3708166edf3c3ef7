// How the main player is to get to a place.
#pragma once

#include "platform/base/Callback.h"

struct MoveOptions {
    Callback<> onArrival{};
    /// How far short of the point it stops.
    double radius = 0;
    /// Shows the player as finding its way.
    bool autoFind = false;
    /// Flies where that is allowed.
    bool fly = false;
    /// For the moves that following the team's leader makes itself.
    bool ignoreTeamFollow = false;
    /// The server has granted this flight within the map, so it needs no fly shoes.
    bool isFlyGranted = false;
};

struct GotoNpcOptions {
    bool fly = false;
    /// Replaces the NPC's talk point, unless one of them is 0.
    double x = 0, y = 0;
    bool isFlyGranted = false;
    bool isGuide = false;
};
