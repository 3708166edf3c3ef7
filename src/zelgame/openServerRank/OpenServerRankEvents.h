// What the speed rank reports.
#pragma once

namespace Event {

struct RefreshOpenServerRankViewRed {};
/// The ranking details changed: windows that show a rank ask for theirs again.
struct RefreshRankDetailsView {};
}  // namespace Event
