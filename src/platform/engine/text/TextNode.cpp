/*
 * Lays out a text and keeps a mesh of its glyphs, rendering them anew only when it must. A change
 * of string, style or wrap width lays the text out again and drops the mesh; a change of
 * alignment, visible count or flatness drops the mesh alone. The next draw that finds the text in
 * view then builds one for the scale at hand.
 */
#include "platform/engine/text/TextNode.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/engine/render/Renderer.h"
#include "platform/engine/text/TextMesh.h"

namespace engine {
namespace {

/// While its scale keeps changing, a text is stretched by up to this factor before it is rendered anew.
constexpr float MOST_STRETCH = 1.6F;

bool isSameScale(float a, float b) {
    return std::abs(a - b) <= a * 1e-4F;
}

}  // namespace

TextNode::TextNode(std::string text, TextStyle style) : _text(std::move(text)), _style(std::move(style)) {
    setAnchorPoint(0.5F, 0.5F);
    layOut();
}

TextNode::~TextNode() = default;

void TextNode::setString(std::string text) {
    if (text == _text) return;
    _text = std::move(text);
    layOut();
}

void TextNode::setStyle(const TextStyle& style) {
    if (style == _style) return;
    _style = style;
    layOut();
}

void TextNode::setWrapWidth(float width) {
    if (std::exchange(_wrapWidth, width) != width) layOut();
}

void TextNode::setAlignment(TextAlign align) {
    if (std::exchange(_align, align) != align) _mesh.reset();
}

void TextNode::setVisibleCount(std::size_t count) {
    if (std::exchange(_visibleCount, count) != count) _mesh.reset();
}

void TextNode::setFlat(bool isFlat) {
    if (std::exchange(_isFlat, isFlat) != isFlat) _mesh.reset();
}

void TextNode::layOut() {
    _layout = layoutText(_text, _style, _wrapWidth);
    _mesh.reset();
    setContentSize(_layout.size);
}

// A changed scale brings a new mesh once it holds still for two draws, or as soon as the stretch
// goes too far. From a mesh made at 1, a zoom through 1.2 and 1.5 stretches the old glyphs, and
// 1.7 renders them anew.
bool TextNode::needsNewMesh(float scale) const {
    if (!_mesh) return true;
    if (isSameScale(scale, _mesh->getScale())) return false;
    const float stretch = scale / _mesh->getScale();
    return isSameScale(scale, _lastScale) || stretch > MOST_STRETCH || stretch < 1 / MOST_STRETCH;
}

void TextNode::draw(Renderer& renderer, const DrawState& state) {
    // Outline and shadow reach beyond the measured size, so the bounds grow by them lest a text
    // vanish while its rim still shows.
    const float rim = _style.outlineSize + _style.shadowOffset.length() + _style.size / 4;
    const Rect bounds{-rim, -rim, _layout.size.width + 2 * rim, _layout.size.height + 2 * rim};
    if (_text.empty() || !renderer.isInView(state, bounds)) return;

    const Vec2 scales = state.transform.scale();
    const float scale = std::max(scales.x, scales.y) * renderer.getPixelScale();
    // Put this way round, the test turns away NaN as well as zero.
    if (!(scale > 0)) return;
    if (needsNewMesh(scale)) _mesh = std::make_unique<TextMesh>(_layout, _style, _align, _visibleCount, scale, _isFlat);
    _lastScale = scale;
    _mesh->draw(renderer, state, _style, _textColor);
}

}  // namespace engine
