// Looks a widget tree over for what a player would see as broken.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/Widget.h"

namespace zel {

/// One line for each visible widget with a missing picture, a text or children that do not fit, or a place off the
/// screen. What code has moved may lie anywhere, and so may what a list or another clipping widget holds.
std::vector<std::string> inspectWidgets(Widget& root);

}  // namespace zel
