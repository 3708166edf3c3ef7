// What a tree of nodes draws, measured from its frames and sizes rather than from its pixels, so that a window can fit
// a figure of any make to the room it has.
#pragma once

#include "platform/engine/scene/Node.h"

namespace engine {

/// How an animation's frames are measured: whole, or by what they draw at least half opaque.
enum class FrameMeasure { WHOLE, VISIBLE };

/// The smallest rectangle, in the node's own space, round what the visible nodes of its tree draw: every frame of
/// each animation on show and the content of every other node with a size. Empty when it draws nothing.
Rect drawnBounds(const Node& root, FrameMeasure measure = FrameMeasure::WHOLE);

/// Whether every visible animation of the tree has its pictures, or has given up waiting for them.
bool hasLoadedPictures(const Node& root);

/// How to scale and place a node so that what it draws fills a room of its parent's space.
struct Fit {
    float scale = 1;
    Vec2 position;
};

/// The largest scale, up to the given one, at which what it draws (`bounds`, in its own space) fits the room, and the
/// position that centres it there.
Fit fitInto(const Rect& bounds, const Rect& room, float mostScale);

/// The largest scale, up to the given one, at which what it draws, its own origin kept at the anchor, stays inside
/// the room: a figure whose feet stand on a given spot of its stage. An anchor outside the room, which no scale could
/// hold, leaves it centred there instead.
Fit fitAt(const Rect& bounds, Vec2 anchor, const Rect& room, float mostScale);

}  // namespace engine
