// Resamples a picture to another size, each new pixel the average of the area it covers.
#pragma once

#include "platform/engine/texture/Image.h"

namespace engine {

/// Meant for shrinking, where it keeps fine lines; it also grows, more softly. An empty size gives an empty image.
Image scaledImage(const Image& image, PixelSize size);

}  // namespace engine
