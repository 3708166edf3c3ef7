// The glyphs of a laid-out text as rectangles on the glyph atlas, rendered for one scale.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "platform/engine/render/Renderer.h"
#include "platform/engine/text/FlatText.h"
#include "platform/engine/text/Font.h"
#include "platform/engine/text/TextLayout.h"
#include "platform/engine/texture/Texture.h"

namespace engine {

class GlyphAtlas;

class TextMesh {
public:
    /// `scale` is device pixels to one unit. Only the first `count` characters are shown. A flat mesh draws its layers
    /// as one picture, composed again only when their colours change.
    TextMesh(const TextLayout& layout, const TextStyle& style, TextAlign align, std::size_t count, float scale,
             bool isFlat = false);

    float getScale() const { return _scale; }
    /// The style gives the colours of outline and shadow.
    void draw(Renderer& renderer, const DrawState& state, const TextStyle& style, const Color& color);

private:
    struct Batch {
        Shared<Texture> page;
        /// In device pixels.
        std::vector<Quad> quads;
    };
    using Layer = std::vector<Batch>;

    /// The glyphs of a flat mesh, before they have their colours.
    struct FlatGlyphs {
        Font* font = nullptr;
        std::vector<FlatGlyph> fill;
        std::vector<FlatGlyph> outline;
        /// The colours that the picture was composed in: shadow, outline and fill. None before the first draw.
        std::optional<std::array<Color, 3>> colors;
        FlatPicture picture;
    };

    /// A glyph in colour goes to the layer of those, whatever layer it was meant for.
    void addGlyph(Layer& layer, GlyphAtlas& atlas, Font& font, const GlyphForm& form, Vec2 pen);
    /// In whole device pixels.
    Vec2 shadowOffset(const TextStyle& style) const;
    void drawFlat(Renderer& renderer, const DrawState& inPixels, const TextStyle& style,
                  const std::array<Color, 3>& colors);

    float _scale;
    /// The scale at which the glyphs were rendered: less than `_scale` for huge ones.
    float _density;
    Layer _fill;
    Layer _outline;
    /// Pictures such as emoji, drawn over the fill in their own colours.
    Layer _colored;
    std::unique_ptr<FlatGlyphs> _flat;
};

}  // namespace engine
