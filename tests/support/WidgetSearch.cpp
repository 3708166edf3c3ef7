/*
 * Resolves slash-separated paths and pieces of text to the widgets that the running game shows,
 * and tells whether a touch would land on one. Path and text searches lay out the root first and
 * then go down through visible widgets, so a hidden widget takes all that it holds out of the
 * search. A number in a path may scroll a list, so a search can change what is on the screen. The
 * touch check lays nothing out and takes places as they stand.
 */
#include "support/WidgetSearch.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "core/GameMode.h"
#include "platform/base/Numbers.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/loop/Director.h"
#include "platform/ui/TextWidget.h"
#include "platform/ui/UI.h"
#include "platform/ui/WidgetManager.h"
#include "platform/ui/scroll/ListView.h"
#include "platform/ui/scroll/PagedGridView.h"

namespace {

/// The visible widgets below one, the shallowest first.
std::vector<Ptr<zel::Widget>> visibleBelow(zel::Widget& top) {
    // The list is its own queue: children are appended while it is read, which gives the
    // breadth-first order. The loop goes by index, because push_back may move the storage and
    // leave an iterator dangling.
    std::vector<Ptr<zel::Widget>> found{&top};
    for (std::size_t next = 0; next < found.size(); ++next) {
        for (const auto child : found[next]->getWidgets()) {
            if (child->isVisible()) found.push_back(child);
        }
    }
    // The top was only the seed; without this a path segment could match the very widget it starts
    // from.
    found.erase(found.begin());
    return found;
}

/// Scrolls a list's item into view.
Ptr<zel::Widget> itemOf(zel::Widget& container, int index) {
    const auto reveal = [index](auto list) -> Ptr<zel::Widget> {
        if (index < 0 || index >= list->getItemCount()) return nullptr;
        const auto item = list->getItem(index);
        // An item whose centre already shows is left where it is, so the list does not move
        // needlessly.
        if (item && list->getDerivedRect().contains(item->getDerivedRect().center())) return item;
        list->jumpToChildByIndex(index);
        list->updateLayout();
        // Fetched anew, since before the jump the list may have had no item to give for this
        // index.
        return list->getItem(index);
    };
    if (const auto grid = Ptr(&container).as<zel::PagedGridView>()) return reveal(grid);
    if (const auto list = Ptr(&container).as<zel::ListView>()) return reveal(list);
    // Hidden children count here too; followPath turns a hidden result down afterwards.
    const auto child = findNth(container.getWidgets(), index + 1);
    return child ? *child : nullptr;
}

// Takes one segment a call: "bag/2/icon" finds a widget named bag, takes its item 2 and looks for
// icon below that. A name matches at any depth, so levels between may be left out, while a number
// picks from the container itself.
Ptr<zel::Widget> followPath(zel::Widget& from, std::string_view path) {
    if (path.empty()) return &from;
    const std::string_view name = path.substr(0, path.find('/'));
    // After the last segment name.size() + 1 lies past the end, where substr would throw; the
    // clamp makes the rest empty, which ends the walk.
    const std::string_view rest = path.substr(std::min(path.size(), name.size() + 1));
    if (const auto index = parseInteger(name)) {
        const auto item = itemOf(from, static_cast<int>(*index));
        return item && item->isVisible() ? followPath(*item, rest) : nullptr;
    }
    for (const auto candidate : visibleBelow(from)) {
        if (candidate->getName() != name) continue;
        // Several widgets may share a name: where the rest of the path fails below one, the next
        // is tried.
        if (const auto found = followPath(*candidate, rest)) return found;
    }
    return nullptr;
}

zel::Widget& laidOutRoot() {
    const auto root = zel::WidgetManager::get().getRootWidget();
    root->updateLayout();
    return *root;
}

}  // namespace

Ptr<zel::Widget> WidgetSearch::findVisible(std::string_view path) {
    const auto windows = laidOutRoot().getChildren();
    // Goes from the last child to the first, so where two windows hold the path, the front one
    // answers.
    for (auto window = windows.rbegin(); window != windows.rend(); ++window) {
        const auto root = window->as<zel::Widget>();
        if (!root || !root->isVisible()) continue;
        if (const auto found = followPath(*root, path)) return found;
    }
    return nullptr;
}

std::string WidgetSearch::textOf(zel::Widget& widget) {
    const auto withText = Ptr(&widget).as<zel::TextWidget>();
    if (!withText) fail(widget.getPath() + " has no text");
    return withText->getText();
}

namespace {

/// Whether the widget shows the text, on one line or broken over several, where a soft break in it may break it.
bool holdsText(Ptr<zel::Widget> widget, std::string_view part) {
    const auto withText = widget.as<zel::TextWidget>();
    if (!withText) return false;
    std::string text = withText->getText();
    // Newlines leave the widget's text but not the part, so a part with a newline in it matches
    // nothing. An empty part matches any text widget.
    std::erase(text, '\n');
    // A soft break (the zero width space) shows as nothing, or as the end of a line.
    constexpr std::string_view SOFT_BREAK = "\u200B";
    std::string shown(part);
    for (auto at = shown.find(SOFT_BREAK); at != std::string::npos; at = shown.find(SOFT_BREAK, at)) {
        shown.erase(at, SOFT_BREAK.size());
    }
    return text.find(shown) != std::string::npos;
}

}  // namespace

bool WidgetSearch::showsText(std::string_view part) {
    return std::ranges::any_of(visibleBelow(laidOutRoot()),
                               [&](Ptr<zel::Widget> widget) { return holdsText(widget, part); });
}

// Counts widgets, not occurrences: a text that repeats the part counts once.
int WidgetSearch::countShowing(std::string_view part) {
    return static_cast<int>(std::ranges::count_if(visibleBelow(laidOutRoot()),
                                                  [&](Ptr<zel::Widget> widget) { return holdsText(widget, part); }));
}

std::optional<std::string> WidgetSearch::findObstacle(zel::Widget& target, engine::Vec2 point) {
    if (!engine::Rect({}, game().getWinSize()).contains(point)) return "it is off the screen";
    // A list shows only what lies inside it: a row scrolled out of it cannot be touched, whatever lies there.
    for (auto holder = target.getParentWidget(); holder; holder = holder->getParentWidget()) {
        if (holder->isClippingEnabled() && !holder->getDerivedRect().contains(point)) {
            return "it lies outside what " + holder->getPath() + " shows";
        }
    }
    for (const auto& hit : game().director().input().nodesAt(point)) {
        // A label may be clicked for the button it lies in, and a cell for the button at its centre.
        const bool isWindowBackground = Ptr<engine::Node>(hit).as<zel::UI>() && hit.get() != &target;
        // Asked before swallowing, so a hit on the target or on something inside it counts either
        // way.
        if (hit.get() == &target || hit->isDescendantOf(target)) return std::nullopt;
        // A window's background holds nearly everything in it, so a hit on that alone does not
        // prove that the target's button was touched.
        if (target.isDescendantOf(*hit) && !isWindowBackground && !target.isTouchEnabled()) return std::nullopt;
        // A node that does not swallow lets the touch through to the next hit.
        if (!hit->isSwallowTouches()) continue;
        const auto widget = Ptr<engine::Node>(hit).as<zel::Widget>();
        return "the touch goes to " + (widget ? widget->getPath() : hit->getName());
    }
    return "it takes no touches";
}
