#include "zelgame/tip/view/TipPlacement.h"

#include <algorithm>

#include "platform/ui/WidgetManager.h"

void placeOnScreen(zel::Widget& panel, engine::Vec2 corner) {
    const engine::Size screen = zel::WidgetManager::get().getScreenSize();
    const engine::Size size = panel.getSize();
    panel.setAnchorPoint(0, 0);
    panel.setDerivedPosition({std::max(0.0F, std::min(corner.x, screen.width - size.width)),
                              std::max(0.0F, std::min(corner.y, screen.height - size.height))});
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
