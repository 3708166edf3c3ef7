// What the speed rank reports.
#pragma once

namespace Event {

struct RefreshOpenServerRankViewRed {};
}  // namespace Event
