/*
 * Turns a layout's widget tree into the flat list of records from which the older windows make
 * their nodes. `readSkin` loads the layout, writes the window as the first record and lets
 * `collect` walk down the tree, adding each named widget before those below it. The parent links
 * are list positions from 1, so the order of the list must not change afterwards.
 */
#include "zelgame/global/view/SkinRecord.h"

#include <algorithm>
#include <map>

#include "platform/base/Log.h"
#include "platform/ui/Widget.h"

namespace older {
namespace {

/// Text and pictures cost more to make than plain boxes; what has no row weighs 1.
const std::map<std::string, int, std::less<>> UI_SKIN_WEIGHT{
    {"Label", 2},      {"RichLabel", 4},     {"Button", 3},   {"Checkbox", 3},    {"Picture", 2},
    {"Picturebox", 2}, {"PagedGridView", 6}, {"ListView", 6}, {"BitmapLabel", 2}, {"Sprite", 2},
};

// Searches all levels below the widget, but does not look at the widget's own name.
bool holdsNamed(const zel::Widget& widget) {
    for (const auto child : widget.getWidgets()) {
        if (!child->getName().empty() || holdsNamed(*child)) return true;
    }
    return false;
}

/// The widget alone, with the unnamed decorations that it carries but none of the named widgets below it.
Shared<const zel::Widget> prototypeOf(const zel::Widget& widget) {
    // Works on a clone, as the walk still needs the original's children.
    const auto copy = widget.clone();
    // Loops over a copy of the child list, because `detach` changes the list itself.
    for (const auto child : std::vector(copy->getWidgets())) {
        if (!child->getName().empty() || holdsNamed(*child)) child->detach();
    }
    return copy;
}

// An unnamed widget gets no record and hands its parent's position and rectangle on to its
// children. With a parent at x 100, a widget at 150 gets x 50 even when an unnamed one at 130 lies
// between them; were that one named, it would get 20.
void collect(zel::Widget& widget, int parent, engine::Rect parentRect, SkinList& list) {
    int holder = parent;
    engine::Rect holderRect = parentRect;
    if (!widget.getName().empty()) {
        const engine::Rect rect = widget.getDerivedRect();
        list.push_back({.name = widget.getName(),
                        .type = std::string(widget.getType()),
                        .x = rect.x - parentRect.x,
                        .y = rect.y - parentRect.y,
                        .width = rect.width,
                        .height = rect.height,
                        .anchor = widget.getAnchorPoint(),
                        .parent = parent,
                        .prototype = prototypeOf(widget)});
        // The size just after adding is the new record's position from 1, which its children store
        // as their parent.
        holder = static_cast<int>(list.size());
        holderRect = rect;
    }
    for (const auto child : widget.getWidgets()) collect(*child, holder, holderRect, list);
}

}  // namespace

SkinList readSkin(std::string_view layout) {
    Shared<zel::Widget> root;
    try {
        root = zel::Widget::createFromLayout(layout);
    } catch (const std::exception& error) {
        // A layout that fails to load ends here with an empty list, so callers must not count on a
        // first record.
        log_error("older skin {}: {}", layout, error.what());
        return {};
    }
    const engine::Rect rect = root->getDerivedRect();
    SkinList list{{.name = root->getName().empty() ? std::string(layout) : root->getName(),
                   .type = std::string(root->getType()),
                   .x = 0,
                   .y = 0,
                   .width = rect.width,
                   .height = rect.height,
                   .anchor = {0.5F, 0.5F},
                   .prototype = prototypeOf(*root)}};
    // The window is record 1, hence the parent position 1 for its direct children.
    for (const auto child : root->getWidgets()) collect(*child, 1, rect, list);
    return list;
}

int positionOf(const SkinList& skin, std::string_view name) {
    const auto found = std::ranges::find_if(skin, [name](const SkinRecord& record) { return record.name == name; });
    // The iterator's offset counts from 0, so 1 is added and 0 stays free to mean that nothing was
    // found.
    return found == skin.end() ? 0 : static_cast<int>(found - skin.begin()) + 1;
}

int skinWeight(std::string_view type) {
    const auto found = UI_SKIN_WEIGHT.find(type);
    return found == UI_SKIN_WEIGHT.end() ? 1 : found->second;
}

}  // namespace older
