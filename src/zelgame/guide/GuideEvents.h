// The events of the tutorial.
#pragma once

namespace Event {

/// One step hands over to the next.
struct GuideNextStep {};

}  // namespace Event
