// Sums over the attributes of companions.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "protocol/ProtocolType.h"

namespace PetAttrs {

/// By attribute id.
using Values = std::map<int, std::int64_t>;
/// By attribute id, not rounded.
using Totals = std::map<int, double>;

/// Of the first entry of that type; 0 for none.
std::int64_t valueIn(const std::vector<AttrEntry>& list, int type);
/// The fight power of one point; 0 for an attribute that gives none.
double fightCoef(int type);
/// Each attribute's share is rounded by itself.
std::int64_t fightOf(const Totals& totals);

template <class Map>
typename Map::mapped_type valueOr0(const Map& map, const typename Map::key_type& key) {
    const auto found = map.find(key);
    return found == map.end() ? typename Map::mapped_type{} : found->second;
}

}  // namespace PetAttrs
