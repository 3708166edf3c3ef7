// A story line for rich text: the player's name stands in for "{100}" as typed, whatever characters it holds.
#pragma once

#include <string>

std::string storyText(int textId);
