// The main player's attributes, in the groups of the attribute page.
#pragma once

#include <string>
#include <vector>

#include "zelgame/common/AttributeLines.h"

namespace NatureAttributes {

/// From this player level on, holy attack, block and skill hit are listed.
constexpr int ADVANCED_LEVEL = 120;

std::vector<AttributeLine> fightLevel();
std::vector<AttributeLine> god();
std::vector<AttributeLine> shield();
std::vector<AttributeLine> base();
std::vector<AttributeLine> special();
std::vector<AttributeLine> elements();
std::string godHelp();

}  // namespace NatureAttributes
