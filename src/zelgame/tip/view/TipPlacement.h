// Places a tip's panel on the screen.
#pragma once

#include "platform/ui/Widget.h"

/// Puts its bottom left corner at a derived position, or as near as keeps all of it on the screen; off the close
/// buttons of the other windows, so that what lies under it can still be closed.
void placeOnScreen(zel::Widget& panel, engine::Vec2 corner);
/// Puts its bottom left corner at a point of the screen; on an axis where it would run off there, its far corner.
void placeAtPoint(zel::Widget& panel, engine::Vec2 point);
/// Hangs it under an area of the screen (the button that opened it), its right edge at the area's right edge, so that
/// what stands level with the area and above it stays in sight. One too tall for that stands beside the area, on its
/// left where there is room and else on its right, level with its middle. Kept on the screen.
void placeUnder(zel::Widget& panel, engine::Rect area);
