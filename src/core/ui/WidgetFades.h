// Ready-made fades for widgets.
#pragma once

#include "platform/base/Ptr.h"
#include "platform/engine/action/Action.h"

namespace zel {
class Widget;
}

class WidgetFades {
public:
    /// Dims to a fifth and comes back.
    static engine::Action getBlinkAction(double seconds = 1);
    /// Comes up and fades away.
    static engine::Action getBlinkAction2(double seconds = 1);
    /// A blink of one second.
    static engine::Action getBreathAction(bool forever = false);
    static engine::Action getBreathActionWithTime(int times);

    /// Each stops the widget's last one of its kind.
    static void runFadeInAction(Ptr<zel::Widget> widget, double seconds = 0.5);
    /// Shows the widget in full, fades it out and hides it.
    static void runFadeOutAction(Ptr<zel::Widget> widget, double seconds = 2);
};
