// For a fault that should stop a developer but not a player.
#pragma once

#include <string_view>

/// Throws the text in a debug build; any other only logs it.
void debugError(std::string_view text);
