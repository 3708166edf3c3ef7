#include "zelgame/common/SideWindows.h"

#include <algorithm>

#include "core/GameMode.h"
#include "core/mvc/BaseView.h"
#include "core/ui/UI.h"
#include "core/ui/UIDefine.h"
#include "platform/ui/UI.h"
#include "platform/ui/Widget.h"

namespace SideWindows {
namespace {

/// A panel as wide as this share of the screen or wider is a backdrop or a window of the middle, not one at a side.
constexpr float LEAST_MIDDLE_SHARE = 0.75F;
/// How near an edge a panel stands to stand against it.
constexpr float AT_THE_EDGE = 2;
/// Between a side window's edge and what keeps clear of it.
constexpr float CLEARANCE = 16;

/// The windows of the windows' order are those the player opens; the HUD's parts and the tips are not.
bool isOpenedByThePlayer(const BaseView& view) {
    const int order = view.getOriginalOrder();
    return order >= UIDefine::UI_ORDER_WINDOW && order < UIDefine::UI_ORDER_TIP;
}

}  // namespace

Room uncoveredRoom() {
    const float width = game().getWinSize().width;
    Room room{0, width};
    for (const auto& view : game().ui().getOpenedUIs()) {
        if (!isOpenedByThePlayer(*view) || !view->getRootWidget()->isVisible()) continue;
        for (const auto& panel : view->getRootWidget()->getWidgets()) {
            if (!panel->isVisible()) continue;
            const engine::Rect frame = panel->getDerivedRect();
            if (frame.width <= 0 || frame.width >= width * LEAST_MIDDLE_SHARE) continue;
            if (frame.x <= AT_THE_EDGE) {
                room.left = std::max(room.left, frame.right() + CLEARANCE);
            } else if (frame.right() >= width - AT_THE_EDGE) {
                room.right = std::min(room.right, frame.x - CLEARANCE);
            }
        }
    }
    return room;
}

void keepInUncoveredRoom(Ptr<zel::Widget> widget) {
    const float shifted = widget->getBox().offset.x;
    engine::Rect laidOut = widget->getDerivedRect();
    laidOut.x -= shifted;
    const Room room = uncoveredRoom();
    float shift = 0;
    if (room.right - room.left >= laidOut.width) {
        if (laidOut.x < room.left) {
            shift = room.left - laidOut.x;
        } else if (laidOut.right() > room.right) {
            shift = room.right - laidOut.right();
        }
    }
    if (shift != shifted) widget->setOffset({shift, widget->getBox().offset.y});
}

}  // namespace SideWindows
