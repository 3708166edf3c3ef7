// Bakes one map's text: its grid file, its block pictures and its snapshot.
#pragma once

#include <string_view>

#include "art/output/Bakery.h"

namespace art {

Assets makeMap(int mapId, std::string_view source, std::string_view fileName);

}  // namespace art
