// The ways to get a kind of pet, from its table row: each way's name and the link that leads there.
#pragma once

#include <cstddef>
#include <vector>

#include "zelgame/common/WayLinks.h"

using PetWay = WayLink;

namespace PetWays {

/// The ways of a kind of pet; none for a kind the table lacks.
std::vector<PetWay> of(int petTid);
/// A button a way and a margin above and below.
float popupHeight(std::size_t ways);

}  // namespace PetWays
