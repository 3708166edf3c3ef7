// The glyphs of a laid-out text as rectangles on the glyph atlas, rendered for one scale.
#pragma once

#include <vector>

#include "platform/engine/render/Renderer.h"
#include "platform/engine/text/Font.h"
#include "platform/engine/text/TextLayout.h"
#include "platform/engine/texture/Texture.h"

namespace engine {

class GlyphAtlas;

class TextMesh {
public:
    /// `scale` is device pixels to one unit. Only the first `count` characters are shown.
    TextMesh(const TextLayout& layout, const TextStyle& style, TextAlign align, std::size_t count, float scale);

    float getScale() const { return _scale; }
    /// The style gives the colours of outline and shadow.
    void draw(Renderer& renderer, const DrawState& state, const TextStyle& style, const Color& color) const;

private:
    struct Batch {
        Shared<Texture> page;
        /// In device pixels.
        std::vector<Quad> quads;
    };
    using Layer = std::vector<Batch>;

    static void addGlyph(Layer& layer, GlyphAtlas& atlas, Font& font, const GlyphForm& form, Vec2 pen);

    float _scale;
    /// The scale at which the glyphs were rendered: less than `_scale` for huge ones.
    float _density;
    Layer _fill;
    Layer _outline;
};

}  // namespace engine
