/*
 * Turns a string into one textured quad per glyph whenever the text, font or spacing changes, so
 * that drawing only hands over the finished list. The layout also sets the content size, on which
 * the centred anchor depends.
 */
#include "platform/engine/text/BitmapTextNode.h"

#include <algorithm>
#include <utility>

#include "platform/base/Log.h"
#include "platform/base/Utf8.h"
#include "platform/engine/text/BitmapFont.h"
#include "platform/engine/text/FontCache.h"

namespace engine {

BitmapTextNode::BitmapTextNode(std::string text, const std::string& fontPath) : _text(std::move(text)) {
    setAnchorPoint(0.5F, 0.5F);
    setFont(fontPath);
}

void BitmapTextNode::setFont(const std::string& path) {
    _fontPath = path;
    _font = path.empty() ? nullptr : &FontCache::get().getBitmapFont(path);
    layOut();
}

void BitmapTextNode::setString(std::string text) {
    if (text == _text) return;
    _text = std::move(text);
    layOut();
}

void BitmapTextNode::setSpacing(float spacing) {
    // Stores the new spacing and compares the old one in a single step.
    if (std::exchange(_spacing, spacing) != spacing) layOut();
}

void BitmapTextNode::layOut() {
    _quads.clear();
    if (!_font) return setContentSize({});

    const float height = _font->getLineHeight();
    float pen = 0;
    float width = 0;
    for (const char32_t character : Utf8::decode(_text)) {
        const auto glyph = _font->findGlyph(character);
        if (!glyph) {
            // The pen stays where it is, so a missing character leaves no gap.
            Logger::logOnce(LL_WARN, fmt::format("{} lacks \"{}\"", _fontPath, Utf8::encode({&character, 1})));
            continue;
        }
        const Vec2 corner{pen + glyph->offset.x, height - glyph->offset.y - glyph->source.height};
        _quads.push_back({{corner, glyph->source.size()}, glyph->source});
        // The spacing after the last glyph is not counted: two advances of 10 with spacing 2 give
        // 22, not 24. A picture wider than its advance still counts in full.
        width = std::max({width, pen + glyph->advance, _quads.back().target.right()});
        pen += glyph->advance + _spacing;
    }
    setContentSize({width, height});
}

void BitmapTextNode::draw(Renderer& renderer, const DrawState& state) {
    if (!_quads.empty()) renderer.drawQuads(state, _font->getPage(), _quads);
}

}  // namespace engine
