// Collects what nodes draw into a few large batches. It needs no graphics context: a window rasterises the result.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "platform/engine/render/DrawState.h"

namespace engine {

class Atlas;
class Batcher;
class Node;
class Texture;
struct DrawList;
struct SpriteFrame;

/// A rectangle of a texture and where it goes.
struct Quad {
    /// In the node's space.
    Rect target;
    /// In the texture's pixels, from its top left corner.
    Rect source;
};

struct Vertex {
    Vec2 position;
    /// In the texture's pixels, from its top left corner.
    Vec2 source{};
    Color color{};
};

class Renderer {
public:
    Renderer();
    ~Renderer();

    /// Visits the tree and returns its batches, which hold until the next call. `pagesShareCalls` where the device
    /// shades a call of several pages as cheaply as one of a single page.
    const DrawList& build(Node& root, Size viewSize, float pixelScale, bool pagesShareCalls);
    const DrawList& getDrawList() const;

    // What a node's `draw` calls. Whatever lies outside the window or the clip is dropped.

    /// A target of negative width or height mirrors the picture.
    void drawQuad(const DrawState& state, Texture& texture, const Rect& target, const Rect& source);
    /// Many quads of one texture and tint, such as the glyphs of a text.
    void drawQuads(const DrawState& state, Texture& texture, std::span<const Quad> quads);
    /// Stretches the frame's untrimmed size over the target.
    void drawFrame(const DrawState& state, const SpriteFrame& frame, const Rect& target, bool flipX = false,
                   bool flipY = false);
    /// Only a rectangle of the frame's natural size, drawn in its place.
    void drawFramePart(const DrawState& state, const SpriteFrame& frame, const Rect& part);
    /// The borders keep their size, unless the target is too small for them.
    void drawNineSlice(const DrawState& state, const SpriteFrame& frame, const Rect& target, const Insets& borders,
                       OpenEnds open = {});
    void fillRect(const DrawState& state, const Rect& target, const Color& color = {});
    /// Three vertices a triangle; plain colour without a texture.
    void drawTriangles(const DrawState& state, Texture* texture, std::span<const Vertex> vertices);

    /// Whether any of a node-space rectangle can be seen: lets a node skip costly preparation.
    bool isInView(const DrawState& state, const Rect& bounds) const;
    /// Device pixels to one unit of the window.
    float getPixelScale() const { return _pixelScale; }

    /// Cuts drawing to a window-space rectangle, within the clips pushed before.
    void pushClip(const Rect& windowRect);
    void popClip();

    /// What is drawn until `useStencil` is not shown but marks the pixels whose alpha exceeds the threshold.
    void beginStencil(bool inverted, float alphaThreshold);
    /// Drawing is now limited to the marked pixels or, when inverted, to the others.
    void useStencil();
    void endStencil();

private:
    friend class Node;

    struct Deferred {
        Node* node;
        DrawState parent;
        Rect clip;
    };

    /// True when the node was put aside to be visited at its global order.
    bool defer(Node& node, const DrawState& parent);
    void visitDeferred();

    std::unique_ptr<Atlas> _atlas;
    std::unique_ptr<Batcher> _batcher;
    std::shared_ptr<Texture> _white;
    std::vector<Rect> _clips;
    std::vector<Deferred> _deferred;
    float _pixelScale = 1;
};

}  // namespace engine
