// The ways to get a kind of pet, from its table row: each way's name and the link that leads there.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

struct PetWay {
    std::string name;
    int linkId = 0;
};

namespace PetWays {

/// The names and link ids in pairs, in their order; a link that is not a number is left out.
std::vector<PetWay> pair(const std::string& names, const std::string& links);
/// The ways of a kind of pet; none for a kind the table lacks.
std::vector<PetWay> of(int petTid);
/// A button a way and a margin above and below.
float popupHeight(std::size_t ways);

}  // namespace PetWays
