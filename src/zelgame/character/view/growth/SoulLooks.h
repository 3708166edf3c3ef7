// How the windows of soul refining name and write its attributes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "zelgame/character/model/SoulState.h"

namespace SoulLooks {

/// The place of a gain: its attribute, but for the pets' two damage rates, which have places of their own.
int placeOf(const SoulAttrGain& gain);
/// In the order of the page's lines.
std::vector<int> places();
std::string nameAt(int place);
bool isPercent(int place);
std::string valueText(int place, std::int64_t value);
/// What the whole soul chain gives there now.
std::int64_t totalAt(int place);
/// Without the empty entries, and without those that have no place, which are logged.
std::vector<SoulAttrGain> shown(std::vector<SoulAttrGain> gains);
/// The step's level, one character a line.
std::string levelText(int step);

}  // namespace SoulLooks
