// What the activity cycle reports; listeners ask the cycle's queries again.
#pragma once

namespace Event {

struct LoopActivityInfoUpdate {};
struct LoopActivityStateUpdate {};

}  // namespace Event
