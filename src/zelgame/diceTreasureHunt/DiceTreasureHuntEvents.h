// What the dice treasure board reports.
#pragma once

namespace Event {

struct UpdateDiceTreasureHuntRedDot {};
}  // namespace Event
