// What the tutorial's arrow stands on, for the tests of the windows that take part in a guide.
#pragma once

#include <string>
#include <string_view>
#include <vector>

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

/// Where the current arrow's bubble stands on the screen; nothing without an arrow.
inline engine::Rect guideBubbleBox() {
    const auto arrow = GuideController::get().getCurrentArrow();
    const auto pointer = arrow ? arrow->getPointer() : nullptr;
    return pointer ? pointer->getChild("bg")->getDerivedRect() : engine::Rect{};
}

/// Whether a guide step's mask lies over the screen.
inline bool showsGuideMask() {
    return static_cast<bool>(zel::WidgetManager::get().getRootWidget()->getChild("GuideLayer"));
}

/// What of a window the current arrow's bubble lies over: its lines of text and its icons and cells, by their texts
/// and picture names. The arrow's target and what it holds do not count.
std::vector<std::string> seenUnderGuideBubble(zel::Widget& window);
/// The same for what the arrow itself lies over, as it stands now.
std::vector<std::string> seenUnderGuideArrow(zel::Widget& window);
/// Whether the current arrow's bubble lies over the main player's figure or the name over his head.
bool guideBubbleHidesThePlayer();
/// The names of those on the field whose plates the current arrow's bubble lies over.
std::vector<std::string> platesUnderGuideBubble();
/// Whether the current arrow's bubble lies across the edge of a panel, such as a window's frame: neither well inside
/// it nor outside it.
bool guideBubbleLiesAcross(zel::Widget& panel);
/// The panels that hold the current arrow's target, drawn round it as its window's frame or a card of it, across whose
/// edges its bubble lies; by their paths.
std::vector<std::string> holdersTheGuideBubbleLiesAcross();
/// Whether the whole of the current arrow's text is in sight: no other window is drawn over any corner of it.
bool guideBubbleTextInSight();
/// The current arrow's text as its bubble shows it, a line each; none without an arrow.
std::vector<std::string> guideBubbleLines();
/// Whether the current arrow's bubble shows the guide's head beside its text.
bool guideBubbleShowsHead();
/// How much higher the current arrow's bubble is than the lines of its text.
float guideBubbleRoomOverItsText();
