// Finds the parts of a picture that hold ink, so that the clear room around a figure's limbs takes no page room.
#pragma once

#include <vector>

#include "platform/engine/texture/Image.h"

namespace engine {

/// Bands of whole rows, each cut to the columns that have ink, from the top down. A band is kept apart only where
/// the room it saves is worth the extra quad; rows without ink are left out. The whole picture when nothing is gained.
/// `margin` is what every part takes around it on a page.
std::vector<PixelRect> findInkBands(const Image& image, int margin);
/// A part with `margin` pixels round it: its true neighbours within the picture, and the picture's edge repeated
/// beyond it, so that the parts are filtered on a page as the whole picture would be.
Image cutWithMargin(const Image& image, const PixelRect& part, int margin);

}  // namespace engine
