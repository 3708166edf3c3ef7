// Where the plates of a turn-based battle stand on the screen: each fighter's name over its health bar.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/math/Geometry.h"
#include "platform/ui/Widget.h"

/// The plates shown on the battle's fight area, each the frame of its name and bar together.
std::vector<engine::Rect> fighterPlates(zel::Widget& fightArea);
/// The first two shown plates that overlap, as a message; empty when every plate stands apart.
std::string overlappingPlates(zel::Widget& fightArea);
