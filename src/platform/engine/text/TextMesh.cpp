/*
 * Turns a laid-out text into textured quads and draws them as layers. Building fixes a pixel
 * density and places each glyph on that grid, either batched by atlas page or, for a flat text,
 * merely listed. Drawing scales the grid back to layout units and paints shadow, outline, fill and
 * coloured glyphs in that order. A flat text's picture is composed at drawing time, because its
 * colours are known only then.
 */
#include "platform/engine/text/TextMesh.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/loop/Director.h"
#include "platform/engine/text/FontCache.h"
#include "platform/engine/text/GlyphAtlas.h"

namespace engine {
namespace {

constexpr float LARGEST_GLYPH_SIZE = 256;
/// Sizes are rounded to this, so that near scales share their glyphs.
constexpr float GLYPH_SIZE_STEP = 0.25F;
/// Narrow letters are placed in thirds of a pixel, or their gaps would look uneven.
constexpr float PEN_STEPS = 3;
// From here on characters stand on whole pixels, so each needs one picture instead of up to three.
constexpr char32_t FIRST_WIDE_CHARACTER = 0x2e80;
/// A longer text, such as a name a peer made up, keeps its glyphs: its one picture would take a page of its own.
constexpr float LARGEST_FLAT_SIDE = 1024;

float roundToStep(float pixels) {
    return std::round(pixels / GLYPH_SIZE_STEP) * GLYPH_SIZE_STEP;
}

}  // namespace

// Density is pixels per layout unit, capped so that no glyph exceeds the largest size: a style
// size of 100 at scale 4 gets 2.56 instead of 4, and drawing stretches the rest. Only the first
// `count` characters are added, but positions come from the whole layout, so a growing count does
// not move those already shown.
TextMesh::TextMesh(const TextLayout& layout, const TextStyle& style, TextAlign align, std::size_t count, float scale,
                   bool isFlat)
    : _scale(scale), _density(std::min(scale, LARGEST_GLYPH_SIZE / style.size)) {
    const float size = roundToStep(style.size * _density);
    // Written as a negation so that NaN is turned away too. The mesh then stays empty.
    if (!(size >= 1)) return;
    const float outline = roundToStep(std::min(style.outlineSize * _density, size));
    Font& font = FontCache::get().getFont(style.font);
    auto& atlas = Director::get().service<GlyphAtlas>();
    const bool fitsFlat = std::max(layout.size.width, layout.size.height) * _density <= LARGEST_FLAT_SIDE;
    if (isFlat && fitsFlat) _flat = std::make_unique<FlatGlyphs>(FlatGlyphs{.font = &font});

    // The layout measures from the top down, while y here points up from the bottom of the text.
    float baseline = layout.size.height - layout.ascent;
    for (const TextLine& line : layout.lines) {
        const float indent = layout.indentOf(line, align);
        for (std::size_t i = line.first; i < line.end && i < count; ++i) {
            GlyphForm form{.character = layout.characters[i], .size = size, .bold = style.bold};
            const float steps = form.character < FIRST_WIDE_CHARACTER ? PEN_STEPS : 1;
            // A pen at 10.4 pixels in thirds is 31.2, rounded to 31: whole pixel 10 and shift 1/3.
            // Flooring keeps the shift from 0 to below 1 for negative positions too, and few
            // distinct shifts mean few pictures in the atlas.
            const float stepsToPen = std::round((indent + layout.x[i]) * _density * steps);
            const Vec2 pen{std::floor(stepsToPen / steps), std::round(baseline * _density)};
            form.shift = (stepsToPen - pen.x * steps) / steps;
            GlyphForm edge = form;
            edge.outline = outline;
            if (_flat) {
                _flat->fill.push_back({form, pen});
                if (outline > 0) _flat->outline.push_back({edge, pen});
                continue;
            }
            addGlyph(_fill, atlas, font, form, pen);
            if (outline > 0) addGlyph(_outline, atlas, font, edge, pen);
        }
        baseline -= layout.linePitch;
    }
}

void TextMesh::addGlyph(Layer& layer, GlyphAtlas& atlas, Font& font, const GlyphForm& form, Vec2 pen) {
    // This reference holds only until the next glyph is fetched, so the page and the numbers are
    // copied into the batch.
    const auto& glyph = atlas.getGlyph(font, form);
    if (!glyph.page) return;
    // Coloured glyphs leave the fill for a layer of their own, as they must not take the text's
    // colour.
    Layer& into = glyph.isColored ? _colored : layer;
    auto batch = into.begin();
    while (batch != into.end() && batch->page != glyph.page) ++batch;
    if (batch == into.end()) batch = into.insert(batch, {glyph.page, {}});
    batch->quads.push_back({{pen + glyph.offset, glyph.source.size()}, glyph.source});
}

void TextMesh::draw(Renderer& renderer, const DrawState& state, const TextStyle& style, const Color& color) {
    DrawState inPixels = state.transformed(Affine::scaling(1 / _density, 1 / _density));
    Affine& transform = inPixels.transform;
    if (transform.b == 0 && transform.c == 0) {
        // Each pixel of a glyph then falls on one of the screen.
        const float pixelScale = renderer.getPixelScale();
        // Skipped for turned or skewed text, which has no pixel grid to keep to. At a pixel scale
        // of 2, 10.3 becomes 21 / 2 = 10.5.
        transform.tx = std::round(transform.tx * pixelScale) / pixelScale;
        transform.ty = std::round(transform.ty * pixelScale) / pixelScale;
    }

    // Shadow and outline fade with the text: alpha 0.5 under a text at 0.5 gives 0.25.
    const auto faded = [&color](const Color& other) { return other.withAlpha(other.a * color.a); };
    if (_flat) return drawFlat(renderer, inPixels, style, {faded(style.shadowColor), faded(style.outlineColor), color});

    const auto drawLayer = [&renderer](const Layer& layer, const DrawState& tinted) {
        for (const Batch& batch : layer) renderer.drawQuads(tinted, *batch.page, batch.quads);
    };
    if (style.shadowOffset != Vec2()) {
        const Vec2 offset = shadowOffset(style);
        const DrawState shadow = inPixels.transformed(Affine::translation(offset)).tinted(faded(style.shadowColor));
        // The outline is the glyph already grown, so its shadow covers that of the fill.
        drawLayer(_outline.empty() ? _fill : _outline, shadow);
        if (_outline.empty()) drawLayer(_colored, shadow);
    }
    if (!_outline.empty()) drawLayer(_outline, inPixels.tinted(faded(style.outlineColor)));
    drawLayer(_fill, inPixels.tinted(color));
    // White leaves their own colours as they are; only the text's alpha applies.
    drawLayer(_colored, inPixels.tinted(Color::white().withAlpha(color.a)));
}

Vec2 TextMesh::shadowOffset(const TextStyle& style) const {
    // Whole pixels keep the shadow as sharp as the text: 1.3 at density 2 is 2.6, rounded to 3.
    return {std::round(style.shadowOffset.x * _density), std::round(style.shadowOffset.y * _density)};
}

void TextMesh::drawFlat(Renderer& renderer, const DrawState& inPixels, const TextStyle& style,
                        const std::array<Color, 3>& colors) {
    // Composing is the costly part, so it is repeated only when one of the three colours changes.
    // The draw state is not compared, so moving the text reuses the picture.
    if (_flat->colors != colors) {
        const auto& [shadow, outline, fill] = colors;
        const std::vector<FlatGlyph>& edge = _flat->outline.empty() ? _flat->fill : _flat->outline;
        std::vector<FlatLayer> layers;
        if (style.shadowOffset != Vec2()) layers.push_back({edge, shadow, shadowOffset(style)});
        if (!_flat->outline.empty()) layers.push_back({_flat->outline, outline});
        layers.push_back({_flat->fill, fill, {}, true});
        _flat->picture = flattenText(*_flat->font, std::move(layers));
        _flat->colors = colors;
    }
    if (const auto& [texture, target] = _flat->picture; texture) {
        renderer.drawQuad(inPixels, *texture, target, texture->getRect());
    }
}

}  // namespace engine
