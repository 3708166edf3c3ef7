// Where the main player's plate stands on the screen: what a window over the scene should leave in sight.
#pragma once

#include "platform/engine/math/Geometry.h"

/// His name, bars, guild and titles together; empty while he has no plate.
engine::Rect mainPlayerPlate();
/// His figure and his plate together.
engine::Rect mainPlayerFigure();
/// Puts a guild's name and post over his name, as a guild member's plate has it.
void giveMainPlayerAGuildLine();
