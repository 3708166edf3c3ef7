/*
 * Measures what a tree of nodes draws, and finds the scale and position that fit it into a room.
 * drawnBounds() unites the pictures of the visible nodes in the root's space, and fitInto() or
 * fitAt() turns such a rectangle into a `Fit`. An animation that is still loading measures as
 * empty, so the bounds are complete only once hasLoadedPictures() is true.
 */
#include "platform/engine/animation/DrawnBounds.h"

#include <algorithm>

#include "platform/engine/animation/AnimationNode.h"

namespace engine {

namespace {

/// A node's own picture, in its own space.
Rect ownBounds(const Node& node, FrameMeasure measure) {
    // An animation node has no size of its own, so its frames are measured in place of its local
    // bounds.
    const auto* animation = dynamic_cast<const AnimationNode*>(&node);
    if (!animation) return node.getLocalBounds();
    const auto data = animation->getCurrentAnimationData();
    if (!data) return {};
    const Rect frames = measure == FrameMeasure::VISIBLE ? data->getVisibleBoundingBox() : data->getBoundingBox();
    // A mirrored animation is drawn about the node's position.
    return animation->isFlippedX() ? Rect{-frames.right(), frames.y, frames.width, frames.height} : frames;
}

// `toRoot` leads from the node's own space to the root's. A hidden node takes its children with
// it, and an empty rectangle is left out, so that its position cannot stretch the bounds.
void unite(const Node& node, const Affine& toRoot, FrameMeasure measure, Rect& bounds) {
    if (!node.isVisible()) return;
    if (const Rect own = toRoot.apply(ownBounds(node, measure)); !own.isEmpty()) {
        bounds = bounds.isEmpty() ? own : bounds.united(own);
    }
    for (const auto& child : node.getChildren())
        unite(*child, toRoot * child->getNodeToParentTransform(), measure, bounds);
}

}  // namespace

// The result is in the root's own space: neither the root's transform nor its visibility is
// applied, only those of the nodes below it.
Rect drawnBounds(const Node& root, FrameMeasure measure) {
    Rect bounds;
    for (const auto& child : root.getChildren()) unite(*child, child->getNodeToParentTransform(), measure, bounds);
    if (const Rect own = ownBounds(root, measure); !own.isEmpty()) bounds = bounds.isEmpty() ? own : bounds.united(own);
    return bounds;
}

// Hidden branches count as loaded, since unite() skips them. So does a failed load, or a caller
// that waits for true would not get past it.
bool hasLoadedPictures(const Node& root) {
    if (!root.isVisible()) return true;
    if (const auto* animation = dynamic_cast<const AnimationNode*>(&root)) {
        const auto& set = animation->getAnimationSet();
        if (set && set->getLoadState() == FrameAnimation::LOADING) return false;
    }
    for (const auto& child : root.getChildren()) {
        if (!hasLoadedPictures(*child)) return false;
    }
    return true;
}

// A point p of the drawing lands at position + p * scale. Bounds of 200 by 100 from 0, 0 in a room
// of 100 by 100 from 0, 0, with a `mostScale` of 1, give the scale 0.5 and the position 0, 25.
Fit fitInto(const Rect& bounds, const Rect& room, float mostScale) {
    if (bounds.isEmpty() || room.isEmpty()) return {};
    const float scale = std::min({mostScale, room.width / bounds.width, room.height / bounds.height});
    const Vec2 middle(bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
    const Vec2 roomMiddle(room.x + room.width / 2, room.y + room.height / 2);
    return {scale, roomMiddle - middle * scale};
}

Fit fitAt(const Rect& bounds, Vec2 anchor, const Rect& room, float mostScale) {
    if (bounds.isEmpty() || room.isEmpty()) return {};
    // From an anchor outside, the distance to a side of the room can be negative, which would turn
    // the scale negative too.
    if (!room.contains(anchor)) return fitInto(bounds, room, mostScale);
    float scale = mostScale;
    // Each side of what it draws, reaching out from its origin, meets the room's side beyond it.
    const auto reach = [&scale](float drawn, float room) {
        // With 80 drawn to the right and 40 of room there, the scale is at most 0.5. A side that
        // does not reach past the origin sets no limit.
        if (drawn > 0) scale = std::min(scale, room / drawn);
    };
    reach(bounds.right(), room.right() - anchor.x);
    reach(-bounds.x, anchor.x - room.x);
    reach(bounds.top(), room.top() - anchor.y);
    reach(-bounds.y, anchor.y - room.y);
    return {scale, anchor};
}

}  // namespace engine
