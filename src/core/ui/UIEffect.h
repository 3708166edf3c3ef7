// Makes widgets blink.
#pragma once

#include "platform/base/Ptr.h"

namespace zel {
class Widget;
}

class UIEffect {
public:
    /// Fades out and in once a period, until the widget's actions are stopped.
    static void runFlash(Ptr<zel::Widget> widget, double period = 1);
    /// Turns it round once a period, without end, in place of its other actions: the light behind a result.
    static void runTurn(Ptr<zel::Widget> widget, double period = 5);
};
