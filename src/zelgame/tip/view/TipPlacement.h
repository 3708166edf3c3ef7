// Places a tip's panel on the screen.
#pragma once

#include "platform/ui/Widget.h"

/// Puts its bottom left corner at a derived position, or as near as keeps all of it on the screen.
void placeOnScreen(zel::Widget& panel, engine::Vec2 corner);
