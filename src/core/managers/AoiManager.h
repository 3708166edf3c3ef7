// The game's door to the area-of-interest grid. One lives for the whole run and is set up anew for each map.
#pragma once

#include "platform/spatial/AoiGridManager.h"

using AoiManager = spatial::AoiGridManager;
