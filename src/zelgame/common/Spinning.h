// The endlessly turning light behind a showcase.
#pragma once

#include "platform/base/Ptr.h"

namespace zel {
class Widget;
}

/// Turns the widget a full circle every so many seconds, without end; its earlier actions stop first.
void spinForever(Ptr<zel::Widget> widget, double secondsPerTurn);
void stopSpinning(Ptr<zel::Widget> widget);
