// What the tutorial reports, and what it is asked to present.
#pragma once

#include "platform/base/Ptr.h"

namespace zel {
class Widget;
}

namespace Event {

/// A guide shows a step.
struct GuideStart {};
/// A step is about to point at the widget: the panel that holds it brings it where the player can tap it, as the HUD
/// unfolds its activity buttons or turns to its function menu.
struct GuideBringIntoView {
    Ptr<zel::Widget> target;
};
/// A step has been recorded as done: every window that takes part in a guide checks again which step it shows.
struct GuideNextStep {};
/// A window's or the HUD's part of a guide is over; the guide ends.
struct GuideOneStepEnd {};
/// A guide has ended, after its last step or cut short: what its first step put away may come back.
struct GuideEnded {};
/// The connection was lost and the guide aborted; the showcases have done what their button does.
struct GuideDisconnect {};
/// A counting arrow has run out: the HUD does what it pointed at.
struct GuideAutoDo {};
/// The bottom-right panel readies its counting arrow at the special skill.
struct ShowSKill5Guide {};
/// Presents a new mount (`Type` 1) or wing (`Type` 2).
struct GetNewConsume {
    int Type = 0;
    int id = 0;
};

}  // namespace Event
