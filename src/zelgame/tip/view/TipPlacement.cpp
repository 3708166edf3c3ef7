#include "zelgame/tip/view/TipPlacement.h"

#include <algorithm>
#include <vector>

#include "core/GameMode.h"
#include "core/mvc/BaseView.h"
#include "core/ui/UI.h"
#include "platform/ui/Button.h"
#include "platform/ui/WidgetManager.h"
#include "platform/ui/format/Attributes.h"

namespace {

/// How far a panel moved off a close button stands from it.
constexpr float CLEAR_OF_CLOSE = 6;

bool isWithin(const engine::Node& node, const engine::Node& ancestor) {
    for (const engine::Node* at = &node; at; at = at->getParent().get()) {
        if (at == &ancestor) return true;
    }
    return false;
}

void addCloseButtons(const zel::Widget& widget, std::vector<engine::Rect>& found) {
    for (const auto& child : widget.getWidgets()) {
        if (!child->isVisible() || child->isConcealed()) continue;
        // A close button is of the window's chrome, as its title is.
        if (child->getType() == zel::Button::TYPE && child->getAttributes().flag("chrome"))
            found.push_back(child->getDerivedRect());
        addCloseButtons(*child, found);
    }
}

/// The close buttons that the other open windows show.
std::vector<engine::Rect> closeButtonsBeside(const zel::Widget& panel) {
    std::vector<engine::Rect> found;
    for (const auto& view : game().ui().getOpenedUIs()) {
        const auto root = view->getRootWidget();
        if (!isWithin(panel, *root) && root->isVisibleInTree()) addCloseButtons(*root, found);
    }
    return found;
}

engine::Vec2 keptOnScreen(engine::Vec2 corner, engine::Size size) {
    const engine::Size screen = zel::WidgetManager::get().getScreenSize();
    return {std::max(0.0F, std::min(corner.x, screen.width - size.width)),
            std::max(0.0F, std::min(corner.y, screen.height - size.height))};
}

/// A popup placed by the point that opened it leaves the way to close the windows under it: it moves under a close
/// button that it would lie on, or beside it where the screen has no room under it.
engine::Vec2 clearOfCloseButtons(const zel::Widget& panel, engine::Vec2 corner, engine::Size size) {
    for (const engine::Rect& button : closeButtonsBeside(panel)) {
        if (!engine::Rect(corner, size).intersects(button)) continue;
        const float under = button.y - CLEAR_OF_CLOSE - size.height;
        const float left = button.x - CLEAR_OF_CLOSE - size.width;
        const float right = button.right() + CLEAR_OF_CLOSE;
        const engine::Size screen = zel::WidgetManager::get().getScreenSize();
        if (under >= 0) {
            corner.y = under;
        } else if (left >= 0) {
            corner.x = left;
        } else if (right + size.width <= screen.width) {
            corner.x = right;
        }
    }
    return corner;
}

}  // namespace

void placeOnScreen(zel::Widget& panel, engine::Vec2 corner) {
    const engine::Size size = panel.getSize();
    panel.setAnchorPoint(0, 0);
    panel.setDerivedPosition(clearOfCloseButtons(panel, keptOnScreen(corner, size), size));
}

void placeAtPoint(zel::Widget& panel, engine::Vec2 point) {
    const engine::Size screen = zel::WidgetManager::get().getScreenSize();
    const engine::Size size = panel.getSize();
    const auto start = [](float at, float length, float room) { return at + length <= room ? at : at - length; };
    placeOnScreen(panel, {start(point.x, size.width, screen.width), start(point.y, size.height, screen.height)});
}

void placeUnder(zel::Widget& panel, engine::Rect area) {
    constexpr float GAP = 8;
    const engine::Size size = panel.getSize();
    const float under = area.y - GAP - size.height;
    if (under >= 0) return placeOnScreen(panel, {area.right() - size.width, under});
    // Too tall to hang under it: beside it, on its left where there is room, level with its middle.
    const float left = area.x - GAP - size.width;
    placeOnScreen(panel, {left >= 0 ? left : area.right() + GAP, area.y + (area.height - size.height) / 2});
}
