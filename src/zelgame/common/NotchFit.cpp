#include "zelgame/common/NotchFit.h"

#include "core/sdk/Sdk.h"
#include "platform/ui/Widget.h"
#include "platform/ui/WidgetManager.h"

void NotchFit::narrowWidth(zel::Widget& widget) {
    if (!Sdk::get().isIphoneX()) return;
    const auto screen = zel::WidgetManager::get().getScreenSize();
    const auto design = zel::WidgetManager::DESIGN_SIZE;
    const float shape = (screen.width / screen.height) * (design.height / design.width);
    const float width = widget.getWidth() * shape - Sdk::iphoneXSafeRegionLeft - Sdk::iphoneXSafeRegionRight;
    widget.setSize({width, widget.getHeight()});
}
