// What the tutorial's arrow stands on, for the tests of the windows that take part in a guide.
#pragma once

#include <string>
#include <string_view>

#include "core/ui/UIDefine.h"
#include "platform/ui/Button.h"
#include "platform/ui/WidgetManager.h"
#include "zelgame/guide/GuideController.h"
#include "zelgame/guide/view/GuideArrowView.h"

/// Whether the current arrow points at a widget of that name.
inline bool guideArrowPointsAt(std::string_view widgetName) {
    const auto arrow = GuideController::get().getCurrentArrow();
    return arrow && arrow->getTarget() && arrow->getTarget()->getName() == widgetName;
}

/// A button on the bare screen, as a HUD button would be, for a guide step to point at.
inline Ptr<zel::Widget> guideTargetButton(const std::string& name = "guideTarget") {
    const auto target = zel::WidgetManager::get().getRootWidget()->createChild<zel::Button>(name);
    target->setAnchorPoint(0.5F, 0.5F);
    target->setSize({120, 60});
    target->setDerivedPosition({640, 300});
    target->setOrder(UIDefine::UI_ORDER_HUD);
    return target;
}

/// Whether a guide step's mask lies over the screen.
inline bool showsGuideMask() {
    return static_cast<bool>(zel::WidgetManager::get().getRootWidget()->getChild("GuideLayer"));
}
