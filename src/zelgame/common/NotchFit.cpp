/*
 * Resizes or scales widgets by the ratio of the screen's shape to the design's, and only on a
 * notched phone.
 */
#include "zelgame/common/NotchFit.h"

#include "core/sdk/Sdk.h"
#include "platform/ui/Widget.h"
#include "platform/ui/WidgetManager.h"

namespace {

/// How much wider the screen is than the design, for the same height.
float screenShape() {
    const auto screen = zel::WidgetManager::get().getScreenSize();
    const auto design = zel::WidgetManager::DESIGN_SIZE;
    // For example, a 2:1 screen against a 16:9 design gives 1.125.
    return (screen.width / screen.height) * (design.height / design.width);
}

}  // namespace

void NotchFit::narrowWidth(zel::Widget& widget) {
    if (!Sdk::get().isIphoneX()) return;
    // Works from the current width, so a second call would narrow or widen the result again.
    const float width = widget.getWidth() * screenShape() - Sdk::iphoneXSafeRegionLeft - Sdk::iphoneXSafeRegionRight;
    widget.setSize({width, widget.getHeight()});
}

void NotchFit::scaleToScreenShape(zel::Widget& widget) {
    if (!Sdk::get().isIphoneX()) return;
    widget.setScale(screenShape());
}
