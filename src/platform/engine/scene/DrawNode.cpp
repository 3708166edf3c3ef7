/*
 * Turns shapes into plain coloured triangles that pile up in one list, which `draw` hands to the
 * renderer without a texture. Outlines are made of lines, and lines are themselves thin solid
 * polygons, so `drawSolidPolygon` is the one place that adds vertices.
 */
#include "platform/engine/scene/DrawNode.h"

namespace engine {
namespace {

std::vector<Vec2> cornersOf(const Rect& rect) {
    return {rect.origin(), {rect.right(), rect.y}, {rect.right(), rect.top()}, {rect.x, rect.top()}};
}

// The first corner is not repeated at the end: 4 segments give corners at 0, 90, 180 and 270
// degrees.
std::vector<Vec2> cornersOfCircle(Vec2 center, float radius, int segments) {
    std::vector<Vec2> corners;
    for (int index = 0; index < segments; ++index) {
        const float degrees = 360.0f * static_cast<float>(index) / static_cast<float>(segments);
        corners.push_back(center + Affine::rotation(degrees).apply(Vec2(radius, 0)));
    }
    return corners;
}

}  // namespace

void DrawNode::drawPoint(Vec2 center, float size, const Color& color) {
    drawSolidRect({center.x - size / 2, center.y - size / 2, size, size}, color);
}

void DrawNode::drawLine(Vec2 from, Vec2 to, const Color& color, float width) {
    // Half a width longer at each end, so that lines meet without a notch.
    const Vec2 along = (to - from).normalized() * (width / 2);
    // A quarter turn of `along`. A line from (0, 0) to (10, 0) of width 2 has `across` (0, 1) and
    // covers (-1, -1) to (11, 1).
    const Vec2 across{-along.y, along.x};
    drawSolidPolygon({from - along - across, to + along - across, to + along + across, from - along + across}, color);
}

void DrawNode::drawPolygon(const std::vector<Vec2>& corners, const Color& color, float width) {
    for (std::size_t index = 0; index < corners.size(); ++index) {
        // The remainder joins the last corner back to the first.
        drawLine(corners[index], corners[(index + 1) % corners.size()], color, width);
    }
}

void DrawNode::drawRect(const Rect& rect, const Color& color, float width) {
    drawPolygon(cornersOf(rect), color, width);
}

void DrawNode::drawCircle(Vec2 center, float radius, const Color& color, float width, int segments) {
    drawPolygon(cornersOfCircle(center, radius, segments), color, width);
}

void DrawNode::drawSolidPolygon(const std::vector<Vec2>& corners, const Color& color) {
    // A fan around the first corner: n corners give n - 2 triangles, and fewer than three add
    // nothing.
    for (std::size_t index = 2; index < corners.size(); ++index) {
        for (const Vec2 corner : {corners[0], corners[index - 1], corners[index]}) {
            _triangles.push_back({.position = corner, .color = color});
        }
    }
}

void DrawNode::drawSolidRect(const Rect& rect, const Color& color) {
    drawSolidPolygon(cornersOf(rect), color);
}

void DrawNode::drawSolidCircle(Vec2 center, float radius, const Color& color, int segments) {
    drawSolidPolygon(cornersOfCircle(center, radius, segments), color);
}

void DrawNode::draw(Renderer& renderer, const DrawState& state) {
    renderer.drawTriangles(state, nullptr, _triangles);
}

}  // namespace engine
