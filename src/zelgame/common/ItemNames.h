// Item names as award lists show them.
#pragma once

#include <string>

/// The item's name in its quality colour, as rich text on one line; empty for an item without a template.
std::string qualityColoredItemName(int tid, bool isCentered = true);
