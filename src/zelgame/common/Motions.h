// Small motions that point the eye at a widget. They shift it from its laid-out place, which it keeps following.
#pragma once

#include "platform/base/Ptr.h"

namespace zel {
class Widget;
}

namespace Motions {

/// Up and down by the distance, each way in the given time, for ever, from where it stands now; a negative distance
/// starts downwards.
void bob(Ptr<zel::Widget> widget, float distance, double seconds);
/// Round and round, a whole turn in the given time, until its actions are stopped.
void turnForever(Ptr<zel::Widget> widget, double secondsPerTurn);
/// A short shake from side to side, back to where it stood.
void shakeSideways(Ptr<zel::Widget> widget, float distance = 6, int times = 3, double seconds = 0.05);

}  // namespace Motions
