// A node that shows points, lines and shapes, kept until it is cleared.
#pragma once

#include <vector>

#include "platform/engine/render/Renderer.h"
#include "platform/engine/scene/Node.h"

namespace engine {

class DrawNode : public Node {
public:
    static constexpr int CIRCLE_SEGMENTS = 50;

    void clear() { _triangles.clear(); }
    /// A square of that side.
    void drawPoint(Vec2 center, float size, const Color& color);
    void drawLine(Vec2 from, Vec2 to, const Color& color, float width = 1);
    void drawPolygon(const std::vector<Vec2>& corners, const Color& color, float width = 1);
    void drawRect(const Rect& rect, const Color& color, float width = 1);
    void drawCircle(Vec2 center, float radius, const Color& color, float width = 1, int segments = CIRCLE_SEGMENTS);
    /// Every corner must be in sight of the first, as in a convex shape or a sector that starts at its tip.
    void drawSolidPolygon(const std::vector<Vec2>& corners, const Color& color);
    void drawSolidRect(const Rect& rect, const Color& color);
    void drawSolidCircle(Vec2 center, float radius, const Color& color, int segments = CIRCLE_SEGMENTS);

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    std::vector<Vertex> _triangles;
};

}  // namespace engine
