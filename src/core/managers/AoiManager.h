// The game's door to the area-of-interest grid. One lives for the whole run and is set up anew for each map.
#pragma once

#include "core/base/PerRun.h"
#include "platform/spatial/AoiGridManager.h"

class AoiManager final : public spatial::AoiGridManager, public PerRun<AoiManager>, public Owner {};
