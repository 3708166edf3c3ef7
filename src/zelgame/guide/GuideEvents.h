// The events of the tutorial.
#pragma once

namespace Event {

/// One step hands over to the next.
struct GuideNextStep {};
struct GuideAutoDo {};
struct GuideOneStepEnd {};
struct ShowSKill5Guide {};

}  // namespace Event
