// Gathers many small pictures in one texture.
#pragma once

#include <vector>

#include "art/draw/Canvas.h"

namespace art {

struct Packed {
    Canvas texture;
    std::vector<Box> places;  ///< in the order of the pictures
};

/// With `extrude`, each picture's edge pixels are repeated around it; without, a clear pixel surrounds it.
Packed pack(const std::vector<Canvas>& pictures, bool extrude);

}  // namespace art
