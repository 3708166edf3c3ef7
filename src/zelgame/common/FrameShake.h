// A frame that turns a little to and fro to say "this one is missing": once, or over and over until stopped.
#pragma once

#include "platform/base/Ptr.h"

namespace zel {
class Widget;
}

namespace FrameShake {

/// +4, -4, -4, +4 and back to 0 degrees, a tenth of a second each, after stopping what it was doing.
void once(Ptr<zel::Widget> widget);
/// The four turns, a pause of a fifth of a second, and again, until `stop`.
void repeating(Ptr<zel::Widget> widget);
/// Ends either shake and sets the widget upright.
void stop(Ptr<zel::Widget> widget);

}  // namespace FrameShake
