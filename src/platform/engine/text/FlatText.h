// A text's layers composed once into one picture in their colours, so that a text drawn in many places at every frame,
// such as the names over a crowd, costs one quad rather than one for each glyph of each layer.
#pragma once

#include <vector>

#include "platform/base/Ptr.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Geometry.h"
#include "platform/engine/text/Font.h"

namespace engine {

class Texture;

struct FlatGlyph {
    GlyphForm form;
    /// In device pixels, y up: the glyph's pen on its baseline.
    Vec2 pen;
};

/// Glyphs in one colour, drawn over the layers before them.
struct FlatLayer {
    std::vector<FlatGlyph> glyphs;
    Color tint;
    /// In whole device pixels, y up.
    Vec2 offset{};
    /// Glyphs in colour, such as emoji, keep their own colours, faded by the tint's alpha; otherwise all are tinted.
    bool keepsColors = false;
};

struct FlatPicture {
    /// Empty when no layer shows a pixel.
    Shared<Texture> texture;
    /// Where the picture goes, in device pixels from the text's origin, y up.
    Rect target;
};

/// The font must outlive the picture, which renders its glyphs again if it is ever decoded again.
FlatPicture flattenText(Font& font, std::vector<FlatLayer> layers);

}  // namespace engine
