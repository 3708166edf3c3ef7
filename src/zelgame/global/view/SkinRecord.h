// The older windows, kept as thin forms over today's nodes, widgets and services for the few names that callers still
// reach. Nothing in play creates them, opens them or registers them: only `older::init` does, and tests call it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Ptr.h"
#include "platform/engine/math/Geometry.h"

namespace zel {
class Widget;
}

namespace older {

/// One node of an older window, read from a layout of today's form: every named widget gives one record.
struct SkinRecord {
    std::string name;
    /// The layout tag, which names the class that builds the node.
    std::string type;
    /// The lower left corner in the parent's space, y up.
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
    engine::Vec2 anchor{0.5F, 0.5F};
    std::string uiEffect;
    /// Of a clipping node: what it keeps its place by.
    std::string anchorTo;
    /// The list position of the parent, from 1 for the window itself; 0 for the window's own record.
    int parent = 0;
    /// The widget as laid out, without the named widgets below it: what a generic control copies.
    Shared<const zel::Widget> prototype;
};

using SkinList = std::vector<SkinRecord>;

/// The flat list of a layout, parents before children; the first record is the window. Empty, and logged, when the
/// layout cannot be read.
SkinList readSkin(std::string_view layout);

/// The list position, from 1, of the first record of that name; 0 when there is none.
int positionOf(const SkinList& skin, std::string_view name);

/// How much a node of this type costs to make, for spreading a window's creation over frames.
int skinWeight(std::string_view type);

}  // namespace older
