/*
 * Turns a scene tree into a draw list. During a build, nodes call the draw methods as they are
 * visited; these cull against the top of the clip stack, find the texture's place in the atlas and
 * hand vertices in window space to the batcher. Rectangles, frames and slices all end in
 * drawQuads, while drawTriangles goes its own way to the batcher. Nodes of another global order
 * wait in a list that is worked off before the batcher is closed.
 */
#include "platform/engine/render/Renderer.h"

#include <algorithm>
#include <array>
#include <utility>

#include "platform/engine/render/Atlas.h"
#include "platform/engine/render/Batcher.h"
#include "platform/engine/scene/Node.h"
#include "platform/engine/texture/SpriteFrame.h"

namespace engine {
namespace {

// The middle of the one texel of `_white`, in source pixels.
constexpr Vec2 WHITE_PIXEL{0.5f, 0.5f};

// The test is also false for NaN, so the cast only sees numbers from 0.5 to OPAQUE + 0.5; the
// added half rounds to the nearest step.
std::uint8_t toByte(float unit) {
    return unit > 0 ? static_cast<std::uint8_t>(std::min(unit, 1.0f) * OPAQUE + 0.5f) : 0;
}

// Colours leave here premultiplied: red 1 at alpha 0.5 is stored as 0.5. An additive quad keeps
// that light but stores alpha 0, so a blend that dims what lies behind by the source's alpha dims
// nothing.
std::array<std::uint8_t, 4> vertexColor(const Color& color, BlendMode blend) {
    return {toByte(color.r * color.a), toByte(color.g * color.a), toByte(color.b * color.a),
            toByte(blend == BlendMode::Additive ? 0 : color.a)};
}

/// The part of the frame's texture under a rectangle of its natural size.
Rect sourceUnder(const SpriteFrame& frame, const Rect& part) {
    // The part runs from the bottom up and the source from the top down, so the part's top edge
    // gives the source's first row.
    const Vec2 topLeft = frame.toSource({part.x, part.top()});
    const Vec2 bottomRight = frame.toSource({part.right(), part.y});
    return {topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y};
}

/// The smallest upright rectangle round the corners of a quad.
Rect boundsOf(const std::array<Vec2, 4>& corners) {
    const auto [left, right] = std::minmax({corners[0].x, corners[1].x, corners[2].x, corners[3].x});
    const auto [bottom, top] = std::minmax({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
    return {left, bottom, right - left, top - bottom};
}

/// The four edges of three slices of a length. Borders that do not fit shrink alike.
std::array<float, 4> sliceEdges(float start, float length, float firstBorder, float lastBorder) {
    // Borders of 20 and 40 in a length of 30 are halved, giving edges 0, 10, 10, 30 and an empty
    // middle. A length of 0 without borders takes the other branch, so nothing is divided by zero.
    const float fit = firstBorder + lastBorder > length ? length / (firstBorder + lastBorder) : 1;
    return {start, start + firstBorder * fit, start + length - lastBorder * fit, start + length};
}

/// Where a part of the source goes within the target. The source runs from the top down, the target from the bottom
/// up.
Rect targetOver(const Rect& target, const Rect& source, const Rect& part) {
    // With source rows 0 to 10 and a target 100 high from 0, the part of rows 0 to 5 lands at 50
    // to 100, the upper half. The source must have a size, as both lines divide by it.
    const auto x = [&](float column) { return target.x + (column - source.x) / source.width * target.width; };
    const auto y = [&](float row) { return target.y + (source.top() - row) / source.height * target.height; };
    const float left = x(part.x);
    const float bottom = y(part.top());
    return {left, bottom, x(part.right()) - left, y(part.y) - bottom};
}

/// Where the texture lies. What this frame put on its page before the page grew is moved with it.
const Texture::Placement& locate(Atlas& atlas, Batcher& batcher, Texture& texture) {
    const Texture::Placement& placement = atlas.locate(texture);
    // Setting the scale back to 1 marks the growth as dealt with; otherwise the next lookup on
    // this page would scale the same rows again.
    if (TexturePage& page = *placement.page; page.rowScaleSinceGrowth != 1) {
        batcher.rescaleRows(page, page.rowScaleSinceGrowth);
        page.rowScaleSinceGrowth = 1;
    }
    return placement;
}

}  // namespace

Renderer::Renderer()
    : _atlas(std::make_unique<Atlas>()),
      _batcher(std::make_unique<Batcher>()),
      _white(std::make_shared<Texture>("white", Image(1, 1, {OPAQUE, OPAQUE, OPAQUE, OPAQUE}))) {}

Renderer::~Renderer() = default;

const DrawList& Renderer::build(Node& root, Size viewSize, float pixelScale, bool pagesShareCalls) {
    _pixelScale = pixelScale;
    // The bottom entry is the whole view. popClip never removes it, so there is a clip to read
    // throughout the build.
    _clips.assign(1, {Vec2(), viewSize});
    _batcher->begin(viewSize, pagesShareCalls);
    root.visit(*this, {});
    visitDeferred();
    _batcher->end();
    return _batcher->list();
}

const DrawList& Renderer::getDrawList() const {
    return _batcher->list();
}

// True means that the node was put aside and is not to be drawn now. The clip in force is kept
// with it, because the stack will have unwound by the time of its visit. The node is held by
// address and must live until the build ends.
bool Renderer::defer(Node& node, const DrawState& parent) {
    if (node.getGlobalZOrder() == _batcher->getGlobalZOrder()) return false;
    _deferred.push_back({&node, parent, _clips.back()});
    return true;
}

void Renderer::visitDeferred() {
    // A visit may put further nodes aside.
    while (!_deferred.empty()) {
        // Taking the list away first lets a visit append to `_deferred` without disturbing this
        // loop; what it appends waits for the next round. The stable sort keeps nodes of equal
        // order as they were met.
        auto waiting = std::exchange(_deferred, {});
        std::ranges::stable_sort(waiting, {}, [](const Deferred& entry) { return entry.node->getGlobalZOrder(); });
        for (const auto& [node, parent, clip] : waiting) {
            // With the batcher at the node's own order, `defer` now answers false for it, so it is
            // drawn instead of being put aside for ever.
            _batcher->setGlobalZOrder(node->getGlobalZOrder());
            pushClip(clip);
            node->visit(*this, parent);
            popClip();
        }
    }
}

bool Renderer::isInView(const DrawState& state, const Rect& bounds) const {
    const Rect& clip = _clips.back();
    return !clip.isEmpty() && state.transform.apply(bounds).intersects(clip);
}

void Renderer::drawQuad(const DrawState& state, Texture& texture, const Rect& target, const Rect& source) {
    const Quad quad{target, source};
    drawQuads(state, texture, {&quad, 1});
}

void Renderer::drawQuads(const DrawState& state, Texture& texture, std::span<const Quad> quads) {
    const Rect& clip = _clips.back();
    if (!(state.color.a > 0) || clip.isEmpty()) return;
    const auto color = vertexColor(state.color, state.blend);
    const Affine& toWindow = state.transform;
    const auto cornersOf = [&](const Rect& target) {
        // Corners go round from bottom left over bottom right and top right to top left; `add`
        // pairs them with page points in that order.
        return std::array{toWindow.apply(target.origin()), toWindow.apply(Vec2(target.right(), target.y)),
                          toWindow.apply(Vec2(target.right(), target.top())),
                          toWindow.apply(Vec2(target.x, target.top()))};
    };
    // Located at the first quad in view, so that a picture that is not seen is not decoded.
    const Texture::Placement* placement = nullptr;
    // Source rows grow downwards, so the source's `top()` is its lowest row and belongs to the two
    // bottom corners.
    const auto add = [&](const Texture::Placement::Part& part, const std::array<Vec2, 4>& corners, const Rect& source) {
        const Vec2 topLeft = placement->toPage(part, source.origin());
        const Vec2 bottomRight = placement->toPage(part, {source.right(), source.top()});
        _batcher->add(state, placement->page,
                      {{{corners[0], {topLeft.x, bottomRight.y}, color},
                        {corners[1], bottomRight, color},
                        {corners[2], {bottomRight.x, topLeft.y}, color},
                        {corners[3], topLeft, color}}});
    };
    for (const auto& [target, source] : quads) {
        const auto corners = cornersOf(target);
        if (!boundsOf(corners).intersects(clip)) continue;
        if (!placement) placement = &locate(*_atlas, *_batcher, texture);
        // A whole picture needs no intersection, so even a source without size, as fillRect
        // passes, can be drawn.
        if (placement->isWhole) {
            add(placement->parts.front(), corners, source);
            continue;
        }
        // A source of rows 0 to 100 over parts drawing rows 0 to 20 and 60 to 100 becomes two
        // quads, over the top fifth and the bottom two fifths of the target. Each is cut before
        // the transform, so it also fits when turned.
        for (const auto& part : placement->parts) {
            const Rect shown = source.intersection(part.drawn);
            if (!shown.isEmpty()) add(part, cornersOf(targetOver(target, source, shown)), shown);
        }
    }
}

void Renderer::drawFrame(const DrawState& state, const SpriteFrame& frame, const Rect& target, bool flipX, bool flipY) {
    if (!frame || frame.content.isEmpty() || frame.size.isEmpty()) return;
    // A flip measures from the far edge with a negative stretch. For a target from 10 to 110 and a
    // frame 50 wide with content from 5 to 25, x covers 20 to 60, or 100 back to 60 when flipped.
    // The negative width passes through, as boundsOf sorts the corners.
    const Vec2 origin{flipX ? target.right() : target.x, flipY ? target.top() : target.y};
    const Vec2 stretch{(flipX ? -target.width : target.width) / frame.size.width,
                       (flipY ? -target.height : target.height) / frame.size.height};
    const Rect& content = frame.content;
    drawQuad(state, *frame.texture,
             {origin.x + content.x * stretch.x, origin.y + content.y * stretch.y, content.width * stretch.x,
              content.height * stretch.y},
             frame.source);
}

// The part serves as target too, so it is drawn at natural size in the node's own space.
void Renderer::drawFramePart(const DrawState& state, const SpriteFrame& frame, const Rect& part) {
    const Rect shown = part.intersection(frame.content);
    if (frame && !shown.isEmpty()) drawQuad(state, *frame.texture, shown, sourceUnder(frame, shown));
}

void Renderer::drawNineSlice(const DrawState& state, const SpriteFrame& frame, const Rect& target,
                             const Insets& borders, OpenEnds open) {
    if (!frame || frame.content.isEmpty() || target.isEmpty() || !isInView(state, target)) return;
    const Rect& box = frame.content;
    const auto fromX = sliceEdges(box.x, box.width, borders.left, borders.right);
    auto fromY = sliceEdges(box.y, box.height, borders.bottom, borders.top);
    const auto toX = sliceEdges(target.x, target.width, borders.left, borders.right);
    // In a target 100 high with borders of 20, an open bottom gives edges 0, 0, 80, 100, so the
    // middle covers 0 to 80 instead of 20 to 80. Its source still begins past the border.
    const auto toY = sliceEdges(target.y, target.height, open.bottom ? 0 : borders.bottom, open.top ? 0 : borders.top);
    // An open end's slices are drawn nowhere, and the middle starts where they would have ended.
    if (open.bottom) fromY[0] = fromY[1];
    if (open.top) fromY[3] = fromY[2];

    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            const auto slice = [&](const auto& xs, const auto& ys) {
                return Rect(xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]);
            };
            const Rect to = slice(toX, toY);
            // Slices without area, from open ends, missing borders or shrunken middles, are
            // skipped here.
            if (!to.isEmpty()) drawQuad(state, *frame.texture, to, sourceUnder(frame, slice(fromX, fromY)));
        }
    }
}

void Renderer::fillRect(const DrawState& state, const Rect& target, const Color& color) {
    drawQuad(state.tinted(color), *_white, target, {WHITE_PIXEL, Size()});
}

void Renderer::drawTriangles(const DrawState& state, Texture* texture, std::span<const Vertex> vertices) {
    if (vertices.empty() || !(state.color.a > 0)) return;
    // Starting at the first vertex keeps the origin out of the bounds. The triangles are culled
    // together, before the texture is located.
    Rect bounds{vertices.front().position, Size()};
    for (const Vertex& vertex : vertices) bounds = bounds.united({vertex.position, Size()});
    if (!isInView(state, bounds)) return;

    const Texture::Placement& placement = locate(*_atlas, *_batcher, texture ? *texture : *_white);
    const auto convert = [&](const Vertex& vertex) {
        return DeviceVertex{state.transform.apply(vertex.position),
                            placement.toPage(texture ? vertex.source : WHITE_PIXEL),
                            vertexColor(state.color * vertex.color, state.blend)};
    };
    // The batcher takes four corners, so the third is repeated and the quad's other half has no
    // area. One or two vertices left over are ignored: seven give two triangles.
    for (; vertices.size() >= 3; vertices = vertices.subspan(3)) {
        const DeviceVertex last = convert(vertices[2]);
        _batcher->add(state, placement.page, {convert(vertices[0]), convert(vertices[1]), last, last});
    }
}

// A nested clip can only narrow the one around it. The batcher holds its own current clip and must
// be told at every push and pop.
void Renderer::pushClip(const Rect& windowRect) {
    _clips.push_back(windowRect.intersection(_clips.back()));
    _batcher->setClip(_clips.back());
}

void Renderer::popClip() {
    if (_clips.size() > 1) _clips.pop_back();
    _batcher->setClip(_clips.back());
}

// Where a batch writes the stencil, its program discards pixels whose alpha is at or below the
// threshold, so they leave no mark.
void Renderer::beginStencil(bool inverted, float alphaThreshold) {
    _batcher->beginStencil(inverted, alphaThreshold);
}
void Renderer::useStencil() {
    _batcher->useStencil();
}
void Renderer::endStencil() {
    _batcher->endStencil();
}

}  // namespace engine
