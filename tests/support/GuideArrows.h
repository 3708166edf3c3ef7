// What the tutorial's arrow stands on, for the tests of the windows that take part in a guide.
#pragma once

#include <string_view>

#include "zelgame/guide/GuideController.h"
#include "zelgame/guide/view/GuideArrowView.h"

/// Whether the current arrow points at a widget of that name.
inline bool guideArrowPointsAt(std::string_view widgetName) {
    const auto arrow = GuideController::get().getCurrentArrow();
    return arrow && arrow->getTarget() && arrow->getTarget()->getName() == widgetName;
}
